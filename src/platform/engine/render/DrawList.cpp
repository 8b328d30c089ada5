/*
 * Collects a frame's triangles into shared vertex and index arrays, split into batches by texture
 * and clip rectangle. Masks are applied on the way in by cutting the triangles, while clips are
 * only recorded with the batch. Both work as stacks, and the top entry is already intersected with
 * those below it, so adding looks at the top alone.
 */
#include "DrawList.h"

#include "Mesh.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    clipStack_.clear();
    masks_.clear();
}

void DrawList::Add(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (vertices.empty() || indices.empty()) return;
    if (!masks_.empty()) {
        Mesh mesh{texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}};
        // Cutting can leave nothing, which AddUnmasked then skips.
        const Mesh inside = ClipToConvex(mesh, masks_.back());
        AddUnmasked(texture, inside.vertices, inside.indices);
        return;
    }
    AddUnmasked(texture, vertices, indices);
}

void DrawList::AddUnmasked(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (vertices.empty() || indices.empty()) return;
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    // Only the last batch can be extended; joining an earlier one would change the drawing order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
        batches_.push_back({texture, clip, static_cast<uint32_t>(indices_.size()), 0});
    // Indices are shifted to the shared array: with 4 vertices already stored, 0, 1, 2 become 4,
    // 5, 6.
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint32_t index : indices) indices_.push_back(base + index);
    batches_.back().indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::AddQuad(TextureId texture, const std::array<glm::vec2, 4>& corners, Rect uv, Color32 color) {
    // The bottom corners take uv.max.y, since v grows downwards in the texture. The two triangles
    // share the diagonal from bottom-left to top-right.
    const Vertex quad[4] = {{corners[0], {uv.min.x, uv.max.y}, color},
                            {corners[1], {uv.min.x, uv.min.y}, color},
                            {corners[2], {uv.max.x, uv.min.y}, color},
                            {corners[3], {uv.max.x, uv.max.y}, color}};
    static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, quad, kIndices);
}

void DrawList::PushClip(Rect rect) {
    if (!clipStack_.empty()) {
        const Rect& outer = clips_[clipStack_.back()];
        rect.min = glm::max(rect.min, outer.min);
        // Keeps the rectangle from turning inside out when the two do not overlap: 20 to 30 inside
        // 0 to 10 becomes 20 to 20, which is empty.
        rect.max = glm::max(rect.min, glm::min(rect.max, outer.max));
    }
    clips_.push_back(rect);
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::PushMask(std::span<const glm::vec2> convexPolygon) {
    if (masks_.empty())
        masks_.emplace_back(convexPolygon.begin(), convexPolygon.end());
    else
        masks_.push_back(IntersectConvex(convexPolygon, masks_.back()));
}

void DrawList::PopMask() {
    if (!masks_.empty()) masks_.pop_back();
}

// The rectangle stays in clips_, because batches refer to it by index. Popping an empty stack does
// nothing.
void DrawList::PopClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
}

}  // namespace engine
