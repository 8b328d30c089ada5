/*
 * Builds the triangles of a wide line. Add walks the points, asks Offset for the mitred edge at
 * each one and joins neighbouring pairs of edge vertices into quads. Caps are appended afterwards,
 * because the quad indices count on the pairs lying at the front of the buffer.
 */
#include "Polyline.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kCapSegments = 8;
constexpr float kMaxMiter = 2;       // longer mitres, at sharp corners, are cut to this many half-widths
constexpr float kMinLength = 1e-4f;  // shorter steps have no direction of their own

glm::vec2 Normal(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 step = to - from;
    const float length = glm::length(step);
    // Zero means no direction; Offset then borrows that of the other side, and AddCap draws
    // nothing.
    return length > kMinLength ? step / length : glm::vec2(0);
}

// The offset of the strip's left edge from a point: the mitre of the segments before and after it.
glm::vec2 Offset(glm::vec2 before, glm::vec2 after, float halfWidth) {
    if (before == glm::vec2(0)) before = after;
    if (after == glm::vec2(0)) after = before;
    const glm::vec2 normal = Normal(before);
    glm::vec2 miter = normal + Normal(after);
    const float length = glm::length(miter);
    // The line doubles back on itself, so the normals cancel and there is no mitre to follow.
    if (length < kMinLength) return normal * halfWidth;
    miter /= length;
    const float cosine = glm::dot(miter, normal);
    // The mitre grows as the corner sharpens, to keep the width of the segments. At a right angle
    // the cosine is 0.707, so a half-width of 4 becomes 5.66; past a turn of 120 degrees it stays
    // at 8.
    return miter * std::min(halfWidth / std::max(cosine, kMinLength), halfWidth * kMaxMiter);
}

}  // namespace

uint32_t Polyline::AddVertex(glm::vec2 position, Color32 color) {
    vertices_.push_back({position, {0, 0}, color});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void Polyline::Add(DrawList& list, std::span<const Point> points, bool roundCaps) {
    if (points.size() < 2) return;
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 before = i > 0 ? Direction(points[i - 1].position, points[i].position) : glm::vec2(0);
        const glm::vec2 after =
            i + 1 < points.size() ? Direction(points[i].position, points[i + 1].position) : glm::vec2(0);
        const glm::vec2 offset = Offset(before, after, points[i].width * 0.5f);
        AddVertex(points[i].position + offset, points[i].color);
        AddVertex(points[i].position - offset, points[i].color);
        if (i == 0) continue;
        // Point i owns vertices 2i (left) and 2i + 1 (right); for i = 1 the quad is 0, 1, 2 and 1,
        // 3, 2.
        const auto left = static_cast<uint32_t>(2 * i);
        indices_.insert(indices_.end(), {left - 2, left - 1, left, left - 1, left + 1, left});
    }
    if (roundCaps) {
        AddCap(points.front(), Direction(points[1].position, points[0].position));
        AddCap(points.back(), Direction(points[points.size() - 2].position, points.back().position));
    }
    list.Add(0, vertices_, indices_);
}

// A half disc beyond an end of the line, facing outward.
void Polyline::AddCap(const Point& end, glm::vec2 outward) {
    if (outward == glm::vec2(0) || end.width <= 0) return;
    const float radius = end.width * 0.5f;
    // The arc starts a quarter turn before outward and sweeps half a turn, so it begins and ends
    // on the line's edges.
    const float start = std::atan2(outward.y, outward.x) - std::numbers::pi_v<float> * 0.5f;
    const uint32_t centre = AddVertex(end.position, end.color);
    for (int i = 0; i <= kCapSegments; ++i) {
        const float angle = start + std::numbers::pi_v<float> * static_cast<float>(i) / kCapSegments;
        AddVertex(end.position + radius * glm::vec2(std::cos(angle), std::sin(angle)), end.color);
        if (i > 0) indices_.insert(indices_.end(), {centre, centre + static_cast<uint32_t>(i), centre + i + 1u});
    }
}

}  // namespace engine
