#pragma once
// Loose triangles of one texture, and cutting them to convex shapes.

#include <glm/vec2.hpp>

#include <span>
#include <vector>

#include "DrawList.h"

namespace engine {

// Triangles that share a texture, before they go into a draw list.
struct Mesh {
    TextureId texture = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();
    // A quad in the same corner order as DrawList::AddQuad.
    void AddQuad(const std::array<glm::vec2, 4>& corners, Rect uv, Color32 color);
    bool Empty() const { return indices.empty(); }
};

// Cuts every triangle of `mesh` to a convex polygon (any winding), interpolating uv and colour;
// what lies outside is dropped.
Mesh ClipToConvex(const Mesh& mesh, std::span<const glm::vec2> polygon);
// The part of convex polygon `subject` inside convex polygon `clip`.
std::vector<glm::vec2> IntersectConvex(std::span<const glm::vec2> subject, std::span<const glm::vec2> clip);
// A convex polygon of `segments` points around the ellipse inscribed in a rectangle.
std::vector<glm::vec2> EllipsePolygon(Rect rect, int segments);

}  // namespace engine
