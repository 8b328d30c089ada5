/*
 * Gives graphics their default hit test, in the object's local space, and their tint as bytes.
 */
#include "Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Graphic::Hit(glm::vec2 canvasPoint) const {
    const Object& object = GetObject();
    return object.LocalRect().Contains(object.ToLocal(canvasPoint));
}

Color32 Graphic::TintBytes(float alpha) const {
    // Clamped first to stay within a byte; 0.5 becomes 128.
    auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

}  // namespace engine
