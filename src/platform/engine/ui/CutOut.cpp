/*
 * Draws an overlay as a mesh that leaves out a hole around the target, and answers pointer tests
 * with the same hole. Both drawing and hit testing ask for the hole afresh, so it follows a moving
 * target. Geometry is built and clipped in local units and turned into world positions last.
 */
#include "CutOut.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

ENGINE_TYPE(CutOut);

namespace {

void AddRect(Mesh& mesh, Rect r, Color32 tint) {
    // Bands shrink to nothing or turn inside out when the hole reaches the overlay's edge; those
    // are left out.
    if (r.max.x <= r.min.x || r.max.y <= r.min.y) return;
    mesh.AddQuad({r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)}, {}, tint);
}

// Fills the corner of `box` outside the quarter ellipse that meets it, as a fan from the corner.
void AddCornerFan(Mesh& mesh, Rect box, glm::vec2 corner, float fromAngle, int steps, Color32 tint) {
    const glm::vec2 centre = box.Center(), radius = box.Size() * 0.5f;
    const auto apex = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({corner, {0, 0}, tint});
    for (int i = 0; i <= steps; ++i) {
        const float angle = fromAngle + glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        mesh.vertices.push_back({centre + radius * glm::vec2(std::cos(angle), std::sin(angle)), {0, 0}, tint});
        // Arc point i sits at apex + 1 + i, so each triangle joins the corner to points i - 1 and
        // i. The first point has no predecessor and adds none.
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {apex, apex + i, apex + i + 1});
    }
}

}  // namespace

Rect CutOut::Hole() const {
    if (!target) return {};
    const Object& self = GetObject();
    const auto corners = target->WorldCorners();
    // Starts from a real corner, not from zero, so the box does not stretch to the local origin. A
    // rotated target gets the upright box around its corners.
    Rect hole{self.ToLocal(corners[0]), self.ToLocal(corners[0])};
    for (const glm::vec2& corner : corners) {
        hole.min = glm::min(hole.min, self.ToLocal(corner));
        hole.max = glm::max(hole.max, self.ToLocal(corner));
    }
    // With padding 20, a 100x60 target gives a 140x100 hole. A negative padding can turn the hole
    // inside out, which callers treat as no hole.
    hole.min -= padding;
    hole.max += padding;
    return hole;
}

void CutOut::Populate(DrawList& list, float alpha) {
    const Color32 tint = TintBytes(alpha);
    if (tint.a == 0) return;
    const Rect outer = GetObject().LocalRect();
    Mesh mesh;
    const Rect hole = Hole();
    if (hole.Size().x <= 0 || hole.Size().y <= 0) {
        AddRect(mesh, outer, tint);
    } else {
        // Four bands around the hole's box, and for an ellipse the four corners of the box.
        AddRect(mesh, {outer.min, {outer.max.x, hole.min.y}}, tint);
        AddRect(mesh, {{outer.min.x, hole.max.y}, outer.max}, tint);
        AddRect(mesh, {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, tint);
        AddRect(mesh, {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}, tint);
        if (shape == MaskShape::Ellipse) {
            // Steps per quarter: 48 segments give 12, and anything below 12 segments gives the
            // minimum of 2.
            const int steps = std::max(2, segments / 4);
            // Each fan's start angle must match its corner: 0 sweeps from +x to +y, towards the
            // max corner, and each next call starts a quarter turn further.
            AddCornerFan(mesh, hole, hole.max, 0, steps, tint);
            AddCornerFan(mesh, hole, {hole.min.x, hole.max.y}, glm::half_pi<float>(), steps, tint);
            AddCornerFan(mesh, hole, hole.min, glm::pi<float>(), steps, tint);
            AddCornerFan(mesh, hole, {hole.max.x, hole.min.y}, 3 * glm::half_pi<float>(), steps, tint);
        }
        // The hole may reach past the overlay: keep the overlay inside its own rectangle.
        const std::array<glm::vec2, 4> bounds = {outer.min, glm::vec2(outer.min.x, outer.max.y), outer.max,
                                                 glm::vec2(outer.max.x, outer.min.y)};
        // Has to happen before the vertices move to world space, as the bounds are local.
        mesh = ClipToConvex(mesh, bounds);
    }
    const Object& object = GetObject();
    for (Vertex& vertex : mesh.vertices) vertex.position = object.ToWorld(vertex.position);
    list.Add(0, mesh.vertices, mesh.indices);
}

bool CutOut::Hit(glm::vec2 canvasPoint) const {
    if (!Graphic::Hit(canvasPoint)) return false;
    const Rect hole = Hole();
    // Without a hole the whole overlay catches pointers. Returning here also keeps zero sizes out
    // of the division below.
    if (hole.Size().x <= 0 || hole.Size().y <= 0) return true;
    const glm::vec2 local = GetObject().ToLocal(canvasPoint);
    if (shape == MaskShape::Rectangle) return !hole.Contains(local);
    // Scales the ellipse to a unit circle. In a 200x100 hole, a point (80, 40) from the centre
    // becomes (0.8, 0.8), whose squares sum to 1.28, so the overlay is hit; (60, 0) gives 0.36 and
    // passes through.
    const glm::vec2 offset = (local - hole.Center()) / (hole.Size() * 0.5f);
    return offset.x * offset.x + offset.y * offset.y > 1;
}

}  // namespace engine
