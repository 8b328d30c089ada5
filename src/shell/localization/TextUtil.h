#pragma once
// Puts texts and terms into UI texts.

#include <string>

#include "engine/text/Text.h"

namespace shell {

// Shows a text that must not be translated, such as a name or a count, as the current language
// writes it.
class TextUtil {
public:
    static constexpr int kRightToLeftLineLength = 20;
    // The font term of the game's texts: each language's translation names its family.
    static constexpr const char* kFontTerm = "CarterOne";

    // Gives the text, when it has none, a localised-text component with the font term and no term
    // to translate, so that it takes the language's font without being translated; then sets it.
    static void SetText(engine::Text& textComponent, std::string text);
};

// Shows a term in a UI text.
class LocalizationUtil {
public:
    // With a localised-text component the component takes the term and keeps it translated;
    // otherwise the text gets the term's translation now. A missing text is ignored.
    static void ChangeLocalizationOfTheText(engine::Text* textObject, const std::string& localizationKey);
};

}  // namespace shell
