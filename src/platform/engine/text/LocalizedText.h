#pragma once
// Keeps its object's text in the current language.

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Shows a term on the Text of its object, translated again whenever the language changes. The
// translation may hold places "{0}", "{1}" for the arguments, in whatever order the language needs.
class LocalizedText : public Component {
public:
    TermName term;
    std::vector<std::string> arguments;

    static void Describe(Fields<LocalizedText>& fields);

    void SetTerm(std::string key);
    void SetArguments(std::vector<std::string> values);
    // Translates and shows the term now.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
