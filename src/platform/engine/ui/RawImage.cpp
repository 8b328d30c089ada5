/*
 * Draws one tinted textured quad over the object's rectangle, optionally shrunk to keep the
 * picture's proportions.
 */
#include "RawImage.h"

#include <algorithm>

#include "engine/render/Textures.h"

namespace engine {

ENGINE_TYPE(RawImage);

void RawImage::Populate(DrawList& list, float alpha) {
    const Color32 tint = TintBytes(alpha);
    if (tint.a == 0) return;
    const Object& object = GetObject();
    Rect r = object.LocalRect();
    const glm::vec2 pixels = glm::vec2(Textures::Size(texture)) * glm::vec2(uvRect.z, uvRect.w);
    // Proportions come from the part `uvRect` shows. 200 by 100 pixels in a 300 by 300 rectangle
    // fit at 1.5, giving 300 by 150, centred. An empty size skips this, as it would divide by
    // zero.
    if (preserveAspect && pixels.x > 0 && pixels.y > 0) {
        const float fit = std::min(r.Size().x / pixels.x, r.Size().y / pixels.y);
        const glm::vec2 half = pixels * fit * 0.5f, centre = r.Center();
        r = {centre - half, centre + half};
    }
    const std::array<glm::vec2, 4> corners = {object.ToWorld(r.min), object.ToWorld({r.min.x, r.max.y}),
                                              object.ToWorld(r.max), object.ToWorld({r.max.x, r.min.y})};
    const Rect uv{{uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}};
    list.AddQuad(Textures::Exists(texture) ? texture : 0, corners, uv, tint);
}

}  // namespace engine
