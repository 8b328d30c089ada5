/*
 * Builds a mask's outline as a convex polygon from its local rectangle, then moves it to canvas
 * space.
 */
#include "Mask.h"

#include <algorithm>

#include "RectMask.h"
#include "engine/render/Mesh.h"

namespace engine {

ENGINE_TYPE(Mask);
ENGINE_TYPE(RectMask);

namespace {
// Bounds for `segments`: 3 becomes 8, 1000 becomes 256.
constexpr int kMinSegments = 8;
constexpr int kMaxSegments = 256;
}  // namespace

std::vector<glm::vec2> Mask::Shape() const {
    const Object& object = GetObject();
    const Rect r = object.LocalRect();
    std::vector<glm::vec2> points;
    if (shape == MaskShape::Rectangle)
        points = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
    else
        points = EllipsePolygon(r, std::clamp(segments, kMinSegments, kMaxSegments));
    // Converting point by point keeps the outline turned with the object.
    for (glm::vec2& point : points) point = object.ToWorld(point);
    return points;
}

}  // namespace engine
