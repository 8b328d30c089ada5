#include "Text.h"

namespace engine {

ENGINE_TYPE(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields("text", &Text::text)("fontSize", &Text::fontSize)("minFontSize", &Text::minFontSize);
    fields("align", &Text::align)("weight", &Text::weight)("wrap", &Text::wrap)("shrinkToFit", &Text::shrinkToFit);
    fields("outlineColor", &Text::outlineColor)("outlineWidth", &Text::outlineWidth);
    fields.Call("SetText", &Text::SetText);
}

void Text::SetText(std::string value) {
    text = std::move(value);
}

// Shaping and rasterising land with the text renderer.
void Text::Populate(DrawList&, float) {}

}  // namespace engine
