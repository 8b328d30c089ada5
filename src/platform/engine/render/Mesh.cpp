/*
 * Cuts triangle meshes and bare polygons to convex shapes, and builds quads and ellipse outlines.
 * ClipToConvex and IntersectConvex share one clipper, ClipPolygon, which narrows its subject with
 * a ClipByEdge pass per side of the clip polygon. The position and mix functions handed down tell
 * it where a point lies and how to make a new one on a cut, so whole vertices and plain points
 * take the same path.
 */
#include "Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

namespace {

constexpr float kSamePoint = 1e-4f;  // canvas units: closer points are one
constexpr float kFlatArea = 1e-6f;   // twice the area of a triangle too thin to draw

// Twice the signed area: positive for counter-clockwise.
float SignedArea(std::span<const glm::vec2> polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Color32 LerpColor(Color32 a, Color32 b, float t) {
    // The bytes widen to int before the subtraction, so a falling channel works: 200 to 100 at t
    // 0.25 gives 175. t must stay within 0 to 1 for the result to fit a byte.
    auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, LerpColor(a.color, b.color, t)};
}

// One Sutherland-Hodgman pass: keeps the part of `in` on the inner side of edge a->b.
template <class P, class Position, class Mix>
void ClipByEdge(const std::vector<P>& in, std::vector<P>& out, glm::vec2 a, glm::vec2 b, float orientation,
                Position position, Mix mix) {
    out.clear();
    const glm::vec2 edge = b - a;
    // Zero on the line through the edge and positive on the inner side; the value grows with the
    // edge's length, which cancels out in the ratio below.
    auto side = [&](const P& p) { return Cross(edge, position(p) - a) * orientation; };
    for (size_t i = 0; i < in.size(); ++i) {
        const P& current = in[i];
        const P& next = in[(i + 1) % in.size()];
        const float sc = side(current), sn = side(next);
        if (sc >= 0) out.push_back(current);
        // The signs differ here, so the divisor cannot be zero: sides 3 and -1 cut at t = 0.75. A
        // point exactly on the line (0, then -1) is kept and also cut at t = 0, which yields it
        // twice.
        if ((sc >= 0) != (sn >= 0)) out.push_back(mix(current, next, sc / (sc - sn)));
    }
}

template <class P, class Position, class Mix>
std::vector<P> ClipPolygon(std::vector<P> subject, std::span<const glm::vec2> clip, Position position, Mix mix) {
    const float area = SignedArea(clip);
    if (clip.size() < 3 || std::abs(area) <= kFlatArea) return {};  // a flat shape lets nothing through
    // Flips the side test for a clockwise clip polygon, so that inside is never negative for
    // either winding.
    const float orientation = area > 0 ? 1.0f : -1.0f;
    std::vector<P> scratch;
    for (size_t i = 0; i < clip.size() && subject.size() >= 3; ++i) {
        ClipByEdge(subject, scratch, clip[i], clip[(i + 1) % clip.size()], orientation, position, mix);
        subject.swap(scratch);
    }
    // Cuts through corners leave repeated points; drop them so that no triangle is flat.
    std::vector<P> kept;
    for (const P& point : subject)
        if (kept.empty() || glm::distance(position(point), position(kept.back())) > kSamePoint) kept.push_back(point);
    // The outline is a ring, so its last point may also repeat the first, which the loop above
    // does not compare.
    while (kept.size() > 1 && glm::distance(position(kept.front()), position(kept.back())) <= kSamePoint)
        kept.pop_back();
    if (kept.size() < 3) kept.clear();
    return kept;
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

// Corners must run around the quad, since its two triangles share the diagonal from corner 0 to
// corner 2. With four vertices already present, the new indices are 4, 5, 6 and 4, 6, 7.
void Mesh::AddQuad(const std::array<glm::vec2, 4>& corners, Rect uv, Color32 color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({corners[0], {uv.min.x, uv.max.y}, color});
    vertices.push_back({corners[1], {uv.min.x, uv.min.y}, color});
    vertices.push_back({corners[2], {uv.max.x, uv.min.y}, color});
    vertices.push_back({corners[3], {uv.max.x, uv.max.y}, color});
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + index);
}

Mesh ClipToConvex(const Mesh& mesh, std::span<const glm::vec2> polygon) {
    Mesh result;
    result.texture = mesh.texture;
    if (polygon.size() < 3) return result;
    auto position = [](const Vertex& v) { return v.position; };
    // Triangles are cut one by one, so a vertex they shared is repeated in the result; one or two
    // leftover indices at the end are ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::vector<Vertex> triangle = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                        mesh.vertices[mesh.indices[i + 2]]};
        std::vector<Vertex> piece = ClipPolygon(std::move(triangle), polygon, position, Lerp);
        const auto base = static_cast<uint32_t>(result.vertices.size());
        result.vertices.insert(result.vertices.end(), piece.begin(), piece.end());
        // A convex piece splits into a fan around its first point: five points give three
        // triangles, an empty piece none.
        for (uint32_t k = 1; k + 1 < piece.size(); ++k) {
            const glm::vec2 a = piece[0].position, b = piece[k].position, c = piece[k + 1].position;
            // Distinct points can still lie on one line; such a triangle is skipped though its
            // vertices stay in the list.
            if (std::abs(Cross(b - a, c - a)) > kFlatArea)
                result.indices.insert(result.indices.end(), {base, base + k, base + k + 1});
        }
    }
    return result;
}

std::vector<glm::vec2> IntersectConvex(std::span<const glm::vec2> subject, std::span<const glm::vec2> clip) {
    auto position = [](glm::vec2 p) { return p; };
    auto mix = [](glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * t; };
    return ClipPolygon(std::vector<glm::vec2>(subject.begin(), subject.end()), clip, position, mix);
}

std::vector<glm::vec2> EllipsePolygon(Rect rect, int segments) {
    std::vector<glm::vec2> points;
    const glm::vec2 centre = rect.Center(), radius = rect.Size() * 0.5f;
    // Stops short of the full turn, so the first point is not repeated; a count of zero or less
    // gives an empty outline.
    for (int i = 0; i < segments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace engine
