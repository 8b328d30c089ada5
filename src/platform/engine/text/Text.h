#pragma once
// Shaped text on an object's rectangle: any of the eight languages, wrapped or shrunk to fit.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextWeight { Regular, Bold, ExtraBold, Black };

// A text graphic. Right-to-left scripts are laid out right to left; `shrinkToFit` lowers the size
// (down to `minFontSize`) until the text fits the rectangle.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    float minFontSize = 22;
    TextAlign align = TextAlign::Center;
    TextWeight weight = TextWeight::Black;
    bool wrap = true;
    bool shrinkToFit = true;
    // An outline of this colour and width in canvas units; width 0 draws none.
    Color outlineColor = Color::FromBytes(0x4A, 0x24, 0x18);
    float outlineWidth = 0;

    static void Describe(Fields<Text>& fields);

    void SetText(std::string value);
    const std::string& GetText() const { return text; }

    void Populate(DrawList& list, float alpha) override;
};

}  // namespace engine

ENGINE_ENUM(engine::TextAlign, "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
            "bottom-right");
ENGINE_ENUM(engine::TextWeight, "regular", "bold", "extrabold", "black");
