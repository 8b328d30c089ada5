#pragma once
// Shaped text on an object's rectangle: any of the eight languages, wrapped or shrunk to fit.

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text graphic. Right-to-left scripts are laid out right to left; `shrinkToFit` lowers the size
// (down to `minFontSize`) until the text fits the rectangle. The fill is `color`; its alpha and
// the alpha groups' fade the whole text. The texture is made again only when the text, its look,
// the rectangle, the language or the window's scale changes.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    float minFontSize = 22;
    TextAlign align = TextAlign::Center;
    TextWeight weight = TextWeight::Black;
    bool wrap = true;
    bool shrinkToFit = true;
    // An outline of this colour and width in canvas units; width 0 draws none. It is drawn under
    // the fill, so half of it shows: the house style is a width of 20% of the size.
    Color outlineColor = Color::FromBytes(0x4A, 0x24, 0x18);
    float outlineWidth = 0;
    // Lays the text out as this language ("ar", "ja"); empty follows the game's current language.
    std::string language;
    // The shipped family (Fonts) that draws it where the language's own would; empty, or a family
    // the game does not ship, takes the language's.
    std::string font;

    Text();
    ~Text() override;

    static void Describe(Fields<Text>& fields);

    void SetText(std::string value);
    const std::string& GetText() const { return text; }
    // The layout for the current fields and rectangle, made again if they changed.
    const TextMeasure& Measure();
    bool Fits() { return Measure().fits; }

    void Populate(DrawList& list, float alpha) override;

protected:
    void OnDestroy() override;

private:
    struct Key {
        std::string text;
        TextStyle style;
        glm::vec2 box{0};
        int fonts = 0;
        bool operator==(const Key&) const = default;
    };

    Key CurrentKey() const;
    // What the texture's pixels depend on: the layout's key and the scale.
    std::string TextureKey(float scale) const;
    const TextLayout& Layout();
    void ReleaseTexture();

    Key key_;
    std::unique_ptr<TextLayout> layout_;
    TextureId texture_ = 0;
    float textureScale_ = 0;
    Rect covered_;  // where the texture goes in the rectangle, from its top-left, y down
};

}  // namespace engine

ENGINE_ENUM(engine::TextAlign, "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
            "bottom-right");
ENGINE_ENUM(engine::TextWeight, "regular", "bold", "extrabold", "black");
