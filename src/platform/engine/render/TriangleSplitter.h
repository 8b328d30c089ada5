#pragma once
// Cuts large textured triangles into smaller ones that cover the same pixels with the same colours.

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "DrawList.h"

namespace engine {

// The size of a textured triangle for a rasteriser that multiplies its area in pixels by its
// texel coordinates: the area times the farthest texel coordinate of its corners.
float TriangleWork(const std::vector<Vertex>& vertices, const std::array<uint32_t, 3>& corners, glm::vec2 textureSize);

// When the triangle's work exceeds `maxWork`, halves it across its longest side until no piece's
// does, appends the pieces' indices to `out` and returns true; new corners go to the end of
// `vertices`, their position, texture coordinate and colour interpolated. Returns false, changing
// nothing, for a triangle small enough already.
bool SplitTriangle(std::vector<Vertex>& vertices, std::array<uint32_t, 3> corners, glm::vec2 textureSize, float maxWork,
                   std::vector<uint32_t>& out);

// Appends a copy of the triangle grown outwards by `by` pixels at each corner, but not beyond the
// box from `low` to `high`, its texture mapped as before, and returns its corners: neighbouring
// pieces drawn one by one then overlap a little, and no pixel along their shared side is left out.
std::array<uint32_t, 3> GrownTriangle(std::vector<Vertex>& vertices, const std::array<uint32_t, 3>& corners, float by,
                                      glm::vec2 low, glm::vec2 high);

// Two triangles that together are an upright rectangle of one colour, its texture upright too
// (mirrored or not): the rectangle in window pixels, the texture's part of it in texture
// coordinates (`uvAtMin` at `min`, `uvAtMax` at `max`), and the colour.
struct UprightRectangle {
    glm::vec2 min{0}, max{0};
    glm::vec2 uvAtMin{0}, uvAtMax{0};
    Color32 color;
};

// The rectangle the six corners make, if they make one. A large sprite drawn as such a rectangle
// needs no cutting: cut pieces each map the texture a little differently, and the steps show.
std::optional<UprightRectangle> RectangleOf(const std::vector<Vertex>& vertices, std::span<const uint32_t, 6> corners);

}  // namespace engine
