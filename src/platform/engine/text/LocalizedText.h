#pragma once
// Keeps its object's text in the current language.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Localization.h"

namespace engine {

// Shows a term on the Text of its object, translated again whenever the language changes. The
// translation may hold places "{0}", "{1}" for the arguments, in whatever order the language needs.
// The term "<none>" (or none) leaves the text as it is. A secondary term is a font term: its
// translation names the family (Fonts) that draws the text in each language.
class LocalizedText : public Component {
public:
    TermName term;
    TermName secondaryTerm;
    std::vector<std::string> arguments;
    // Shows the term in this language whatever the game's language, as a language picker does;
    // empty follows the game's language.
    std::string language;

    static void Describe(Fields<LocalizedText>& fields);

    void SetTerm(std::string key);
    void SetSecondaryTerm(std::string key);
    void SetArguments(std::vector<std::string> values);
    // Translates and shows the term now.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Translates() const { return !term.Empty() && term.value != Localization::kNoTerm; }
    std::string TranslationOf(const TermName& key) const;
};

}  // namespace engine
