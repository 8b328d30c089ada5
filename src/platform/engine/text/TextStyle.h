#pragma once
// How a text looks: size, fitting, alignment, weight, colours and outline.

#include <string>

#include "engine/core/Color.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextWeight { Regular, Bold, ExtraBold, Black };

// The look of one text. Left and right mean the start and end of a line, so they swap in
// right-to-left paragraphs.
struct TextStyle {
    float fontSize = 36, minFontSize = 22;
    bool wrap = true, shrinkToFit = true;
    TextAlign align = TextAlign::Center;
    TextWeight weight = TextWeight::Black;
    Color fill;
    Color outline = Color::FromBytes(0x4A, 0x24, 0x18);
    // At `fontSize`; a shrunk text keeps the same proportion. 0 draws none.
    float outlineWidth = 0;
    // Picks the fonts of text in no particular script (digits, Latin in a Korean text).
    std::string language = "en";
    // A shipped family that draws such text instead of the language's own; empty takes the language's.
    std::string family;
    // The direction of paragraphs that start with no letter of either direction.
    bool rightToLeft = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
