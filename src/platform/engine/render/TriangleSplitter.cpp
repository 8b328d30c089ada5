#include "TriangleSplitter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Deep enough for any window; it also stops a triangle of non-finite corners.
constexpr int kMaxDepth = 24;

uint8_t Halfway(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((static_cast<int>(a) + static_cast<int>(b) + 1) / 2);
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    return {(a.position + b.position) * 0.5f,
            (a.uv + b.uv) * 0.5f,
            {Halfway(a.color.r, b.color.r), Halfway(a.color.g, b.color.g), Halfway(a.color.b, b.color.b),
             Halfway(a.color.a, b.color.a)}};
}

// The corner facing the triangle's longest side.
int FacingLongest(const std::vector<Vertex>& vertices, const std::array<uint32_t, 3>& corners) {
    int facing = 0;
    float longest = -1;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 side = vertices[corners[(i + 1) % 3]].position - vertices[corners[(i + 2) % 3]].position;
        const float length = side.x * side.x + side.y * side.y;
        if (length > longest) longest = length, facing = i;
    }
    return facing;
}

void Split(std::vector<Vertex>& vertices, std::array<uint32_t, 3> corners, glm::vec2 textureSize, float maxWork,
           int depth, std::vector<uint32_t>& out) {
    const float work = TriangleWork(vertices, corners, textureSize);
    if (depth >= kMaxDepth || !(work > maxWork)) {
        out.insert(out.end(), corners.begin(), corners.end());
        return;
    }
    const int facing = FacingLongest(vertices, corners);
    const uint32_t apex = corners[facing], a = corners[(facing + 1) % 3], b = corners[(facing + 2) % 3];
    vertices.push_back(Midpoint(vertices[a], vertices[b]));
    const auto middle = static_cast<uint32_t>(vertices.size() - 1);
    // Both halves keep the winding of the original.
    Split(vertices, {apex, a, middle}, textureSize, maxWork, depth + 1, out);
    Split(vertices, {apex, middle, b}, textureSize, maxWork, depth + 1, out);
}

}  // namespace

float TriangleWork(const std::vector<Vertex>& vertices, const std::array<uint32_t, 3>& corners, glm::vec2 textureSize) {
    const Vertex &p = vertices[corners[0]], &q = vertices[corners[1]], &r = vertices[corners[2]];
    const glm::vec2 u = q.position - p.position, v = r.position - p.position;
    const float area = 0.5f * std::abs(u.x * v.y - u.y * v.x);
    // The texel coordinates themselves count, not their spread: a small piece far into a large
    // texture overflows as readily as a large one.
    const glm::vec2 reach = glm::max(glm::abs(p.uv), glm::max(glm::abs(q.uv), glm::abs(r.uv))) * textureSize;
    return area * std::max(reach.x, reach.y);
}

std::array<uint32_t, 3> GrownTriangle(std::vector<Vertex>& vertices, const std::array<uint32_t, 3>& corners, float by,
                                      glm::vec2 low, glm::vec2 high) {
    const Vertex p = vertices[corners[0]], q = vertices[corners[1]], r = vertices[corners[2]];
    const glm::vec2 u = q.position - p.position, v = r.position - p.position;
    const float determinant = u.x * v.y - u.y * v.x;
    std::array<uint32_t, 3> grown = corners;
    if (std::abs(determinant) < 1e-6f) return grown;  // a sliver: nothing to grow
    const glm::vec2 centre = (p.position + q.position + r.position) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        Vertex corner = vertices[corners[i]];
        const glm::vec2 out = corner.position - centre;
        const float length = std::sqrt(out.x * out.x + out.y * out.y);
        if (length <= 0) continue;
        corner.position = glm::clamp(corner.position + out / length * by, low, high);
        // The texture coordinate that the triangle's own mapping gives the moved corner.
        const glm::vec2 d = corner.position - p.position;
        const float a = (d.x * v.y - d.y * v.x) / determinant, b = (u.x * d.y - u.y * d.x) / determinant;
        // SDL refuses a whole call for one coordinate outside the texture, rounding errors included.
        corner.uv = glm::clamp(p.uv + a * (q.uv - p.uv) + b * (r.uv - p.uv), glm::vec2(0), glm::vec2(1));
        vertices.push_back(corner);
        grown[i] = static_cast<uint32_t>(vertices.size() - 1);
    }
    return grown;
}

std::optional<UprightRectangle> RectangleOf(const std::vector<Vertex>& vertices, std::span<const uint32_t, 6> corners) {
    // Corners a rounding error apart are one corner.
    constexpr float kSame = 1e-3f;
    constexpr float kSameUv = 1e-6f;
    const auto same = [](float a, float b, float within) { return std::abs(a - b) <= within; };
    UprightRectangle rectangle;
    rectangle.min = rectangle.max = vertices[corners[0]].position;
    for (uint32_t corner : corners) {
        rectangle.min = glm::min(rectangle.min, vertices[corner].position);
        rectangle.max = glm::max(rectangle.max, vertices[corner].position);
    }
    if (same(rectangle.min.x, rectangle.max.x, kSame) || same(rectangle.min.y, rectangle.max.y, kSame))
        return std::nullopt;
    rectangle.color = vertices[corners[0]].color;
    // Each corner as a corner of the rectangle: bit 0 on the right, bit 1 at the bottom.
    std::array<int, 6> at{};
    std::array<std::optional<glm::vec2>, 4> uvs;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex& vertex = vertices[corners[i]];
        if (!(vertex.color == rectangle.color)) return std::nullopt;
        const bool right = same(vertex.position.x, rectangle.max.x, kSame);
        const bool bottom = same(vertex.position.y, rectangle.max.y, kSame);
        if (!right && !same(vertex.position.x, rectangle.min.x, kSame)) return std::nullopt;
        if (!bottom && !same(vertex.position.y, rectangle.min.y, kSame)) return std::nullopt;
        at[i] = (right ? 1 : 0) | (bottom ? 2 : 0);
        if (uvs[at[i]] && !(same(uvs[at[i]]->x, vertex.uv.x, kSameUv) && same(uvs[at[i]]->y, vertex.uv.y, kSameUv)))
            return std::nullopt;
        uvs[at[i]] = vertex.uv;
    }
    // Each triangle leaves out one corner, and the two leave out opposite ones: they meet along a
    // diagonal and cover the rectangle once.
    const auto missing = [&at](size_t first) {
        int seen = 0;
        for (size_t i = first; i < first + 3; ++i) seen |= 1 << at[i];
        return std::popcount(static_cast<unsigned>(seen)) == 3 ? std::countr_one(static_cast<unsigned>(seen)) : -1;
    };
    const int firstMissing = missing(0), secondMissing = missing(3);
    if (firstMissing < 0 || secondMissing < 0 || firstMissing + secondMissing != 3) return std::nullopt;
    // The texture upright: a corner shares its u with the corner above or below it, its v with
    // the one beside it.
    for (int corner = 0; corner < 4; ++corner) {
        if (!same(uvs[corner]->x, uvs[corner ^ 2]->x, kSameUv) || !same(uvs[corner]->y, uvs[corner ^ 1]->y, kSameUv))
            return std::nullopt;
    }
    rectangle.uvAtMin = *uvs[0];
    rectangle.uvAtMax = *uvs[3];
    return rectangle;
}

bool SplitTriangle(std::vector<Vertex>& vertices, std::array<uint32_t, 3> corners, glm::vec2 textureSize, float maxWork,
                   std::vector<uint32_t>& out) {
    if (!(TriangleWork(vertices, corners, textureSize) > maxWork)) return false;
    Split(vertices, corners, textureSize, maxWork, 0, out);
    return true;
}

}  // namespace engine
