/*
 * Turns the component's fields into a laid-out, textured quad, redoing as little as it can. A
 * snapshot of all inputs is compared with the one behind the current layout; a difference rebuilds
 * the layout and marks the texture stale by zeroing its scale. Measuring needs only the layout,
 * while drawing also fetches a texture for the window's scale through the shared store.
 */
#include "Text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/text/TextTextures.h"
#include "engine/ui/Screen.h"

namespace engine {

ENGINE_TYPE(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields("text", &Text::text)("fontSize", &Text::fontSize)("minFontSize", &Text::minFontSize);
    fields("align", &Text::align)("weight", &Text::weight)("wrap", &Text::wrap)("shrinkToFit", &Text::shrinkToFit);
    fields("outlineColor", &Text::outlineColor)("outlineWidth", &Text::outlineWidth)("language", &Text::language);
    fields("font", &Text::font);
    fields.Call("SetText", &Text::SetText);
}

Text::Text() = default;

Text::~Text() {
    ReleaseTexture();
}

void Text::OnDestroy() {
    ReleaseTexture();
}

void Text::SetText(std::string value) {
    // The early return spares the object a layout pass when the same string is set again.
    if (text == value) return;
    text = std::move(value);
    GetObject().MarkLayoutDirty();  // a box that fits its text must grow or shrink with it
}

Text::Key Text::CurrentKey() const {
    Key key;
    key.text = text;
    key.style.fontSize = fontSize;
    key.style.minFontSize = minFontSize;
    key.style.align = align;
    key.style.weight = weight;
    key.style.wrap = wrap;
    key.style.shrinkToFit = shrinkToFit;
    key.style.fill = color.WithAlpha(1);  // alpha goes on the vertices, so that fades cost nothing
    key.style.outline = outlineColor;
    key.style.outlineWidth = outlineWidth;
    key.style.language = language.empty() ? Localization::CurrentCode() : language;
    // A family that is not shipped stays empty in the key, and TextLayout then picks the
    // language's own.
    if (Fonts::Ships(font)) key.style.family = font;
    key.style.rightToLeft = Localization::IsRightToLeft();
    key.box = GetObject().LocalRect().Size();
    // A new font generation makes the key differ, so the text is laid out again with the new
    // fonts.
    key.fonts = Fonts::Generation();
    return key;
}

// Reads key_, not the live fields, so Layout must have run first. The text comes last, after its
// length, so separators inside it cannot be confused with those between the fields.
std::string Text::TextureKey(float scale) const {
    const TextStyle& style = key_.style;
    const auto colour = [](const Color& c) { return fmt::format("{},{},{},{}", c.r, c.g, c.b, c.a); };
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", scale, key_.box.x, key_.box.y,
                       key_.fonts, style.fontSize, style.minFontSize, style.wrap, style.shrinkToFit,
                       static_cast<int>(style.align), static_cast<int>(style.weight), colour(style.fill),
                       colour(style.outline), style.outlineWidth, style.language, style.family, style.rightToLeft,
                       key_.text.size(), key_.text);
}

// The returned reference, like the one from Measure, lasts until a changed field makes a later
// call replace the layout.
const TextLayout& Text::Layout() {
    Key key = CurrentKey();
    if (!layout_ || !(key == key_)) {
        layout_ = std::make_unique<TextLayout>(key.text, key.style, key.box);
        key_ = std::move(key);
        // No texture matches scale 0, so the next Populate replaces the old one, which is held
        // until then.
        textureScale_ = 0;
    }
    return *layout_;
}

const TextMeasure& Text::Measure() {
    return Layout().Measure();
}

void Text::ReleaseTexture() {
    TextTextures::Free(texture_);
    // OnDestroy and the destructor both come here; clearing the id keeps the second call from
    // freeing the same texture again.
    texture_ = 0;
    textureScale_ = 0;
}

void Text::Populate(DrawList& list, float alpha) {
    if (text.empty() || !TextTextures::Available()) return;
    const TextLayout& layout = Layout();
    const float scale = Screen::Scale();
    if (textureScale_ != scale) {
        ReleaseTexture();
        texture_ = TextTextures::Share(
            TextureKey(scale), [&](Rect& covered) { return layout.Rasterize(scale, covered); }, covered_);
        // Recorded even when Share gave 0, so a failed texture is not tried again each frame, only
        // after the layout or the scale changes.
        textureScale_ = scale;
    }
    if (texture_ == 0) return;
    const Object& object = GetObject();
    const Rect rect = object.LocalRect();
    // Flips y: covered_ runs down from the top-left, the rectangle runs up. With a rectangle from
    // (-50, -20) to (50, 20), the point (10, 5) becomes (-40, 15).
    auto place = [&](float x, float y) { return object.ToWorld({rect.min.x + x, rect.max.y - y}); };
    const std::array<glm::vec2, 4> corners = {
        place(covered_.min.x, covered_.max.y), place(covered_.min.x, covered_.min.y),
        place(covered_.max.x, covered_.min.y), place(covered_.max.x, covered_.max.y)};
    // The texture already holds the fill colour, so the vertices are white and carry only the
    // fade: 0.5 * 0.5 gives 63.75, rounded to 64.
    const auto opacity = static_cast<uint8_t>(std::lround(std::clamp(color.a * alpha, 0.0f, 1.0f) * 255));
    list.AddQuad(texture_, corners, Rect{{0, 0}, {1, 1}}, Color32{255, 255, 255, opacity});
}

}  // namespace engine
