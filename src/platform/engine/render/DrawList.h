#pragma once
// What a frame draws: textured triangles in canvas units, batched by texture, with clip rectangles.

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"

namespace engine {

// A texture known to the renderer, by number; 0 draws plain colour.
using TextureId = uint32_t;

// One corner of a triangle: where, which texel, what tint (straight alpha).
struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    Color32 color;
};

// The triangles of one frame in drawing order. Graphics add to it; the renderer turns it into
// as few draw calls as the order allows.
class DrawList {
public:
    struct Batch {
        TextureId texture = 0;
        int clip = -1;  // index into Clips(), or -1 for none
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    // Adds triangles; indices count from the first of the given vertices.
    void Add(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    // A quad from four corners (bottom-left, top-left, top-right, bottom-right) and a uv rectangle.
    void AddQuad(TextureId texture, const std::array<glm::vec2, 4>& corners, Rect uv, Color32 color);
    // Later triangles are cut to the rectangle (canvas units, axis-aligned) until popped.
    void PushClip(Rect rect);
    void PopClip();
    // Later triangles are cut to a convex polygon (canvas units, any turn) until popped; nested
    // masks intersect. This is how shaped masks work without a stencil.
    void PushMask(std::span<const glm::vec2> convexPolygon);
    void PopMask();
    bool Masked() const { return !masks_.empty(); }

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    const std::vector<Rect>& Clips() const { return clips_; }

private:
    void AddUnmasked(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    std::vector<int> clipStack_;
    std::vector<std::vector<glm::vec2>> masks_;
};

}  // namespace engine
