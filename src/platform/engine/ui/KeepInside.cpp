/*
 * Fits a window into the free band of its parent by measuring everything that belongs to it as one
 * rectangle. Each pass starts from the positions and scales remembered by the first, not from the
 * results of the last, so repeated passes do not add up. Window and companions then get the same
 * shrink.
 */
#include "KeepInside.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

ENGINE_TYPE(KeepInside);

namespace {

void Join(Rect& extent, const Object& part, const Object& frame) {
    const Rect own = part.LocalRect();
    // All four corners are taken, since a part turned against the window can reach furthest with
    // any of them.
    for (const glm::vec2 corner :
         {own.min, own.max, glm::vec2(own.min.x, own.max.y), glm::vec2(own.max.x, own.min.y)}) {
        const glm::vec2 at = frame.ToLocal(part.ToWorld(corner));
        extent.min = glm::min(extent.min, at);
        extent.max = glm::max(extent.max, at);
    }
}

// A child stretched over the whole of its parent (a page of the window) is the window itself, and
// its own children are the window's parts.
bool Fills(const Object& child) {
    const Transform& transform = child.GetTransform();
    return transform.anchorMin == glm::vec2(0) && transform.anchorMax == glm::vec2(1);
}

// Goes deeper only through children that fill their holder; what sticks out of an ordinary part is
// not counted. An inactive child is skipped with all below it.
void JoinParts(Rect& extent, const Object& holder, const Object& window) {
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        const Object& child = holder.Child(i);
        if (!child.ActiveSelf()) continue;
        Join(extent, child, window);
        if (Fills(child)) JoinParts(extent, child, window);
    }
}

// The window's rectangle joined with its active parts' and its companions', in the window's own
// units around its pivot.
Rect Extent(const Object& window, const std::vector<Object*>& companions) {
    Rect extent = window.LocalRect();
    JoinParts(extent, window, window);
    for (const Object* companion : companions)
        if (companion->ActiveSelf()) Join(extent, *companion, window);
    return extent;
}

}  // namespace

// Needs a parent, which ApplyLayout checks first. It runs once, so a missing companion is logged
// once and then left out.
void KeepInside::Capture() {
    Object& window = GetObject();
    window_ = {&window, window.GetTransform().position, window.GetTransform().scale};
    for (const std::string& name : companions) {
        Object* sibling = window.Parent()->Find(name);
        if (!sibling) {
            Log::Error("KeepInside on {}: no sibling \"{}\"", window.Path(), name);
            continue;
        }
        companions_.push_back({sibling, sibling->GetTransform().position, sibling->GetTransform().scale});
    }
    captured_ = true;
}

void KeepInside::OnEnable() {
    LayoutController::OnEnable();
    ApplyLayout();
}

void KeepInside::ApplyLayout() {
    Object& window = GetObject();
    if (!window.Parent()) return;
    if (!captured_) Capture();
    const glm::vec2 room = window.Parent()->LocalRect().Size();
    // Coordinates run from the parent's middle. In a parent 1000 by 2000 with `top` 100 and
    // `margin` 20, the band goes from 880 down to -980 and the half width is 480.
    const float bandTop = room.y / 2 - top - margin;
    const float bandBottom = -room.y / 2 + margin;
    const float halfWidth = room.x / 2 - margin;
    if (bandTop <= bandBottom || halfWidth <= 0) return;

    // Measured in the window's own units, the extent is the same whatever scale an earlier pass set.
    std::vector<Object*> parts;
    for (const Placed& companion : companions_) parts.push_back(companion.object);
    const Rect measured = Extent(window, parts);
    const glm::vec2 authored(window_.scale);
    // Scaling by the authored scale turns window units into the parent's, in which the band is
    // given.
    const Rect extent{measured.min * authored, measured.max * authored};
    const glm::vec2 from = window_.position;
    const bool fits = from.y + extent.max.y <= bandTop && from.y + extent.min.y >= bandBottom &&
                      from.x + extent.max.x <= halfWidth && from.x + extent.min.x >= -halfWidth;
    glm::vec2 position = from;
    float shrink = 1;
    if (!fits) {
        const glm::vec2 size = extent.Size();
        shrink = std::min({1.0f, (bandTop - bandBottom) / size.y, 2 * halfWidth / size.x});
        // Centres the extent, not the pivot, in the band. In that band an extent of ±1000 shrinks
        // by 0.93 and sits at -50, reaching exactly 880 and -980.
        position.y = (bandTop + bandBottom) / 2 - shrink * (extent.min.y + extent.max.y) / 2;
        // The furthest the pivot may stand from the middle, judged by the wider side. The floor of
        // 0 keeps the bounds of the clamp in order.
        const float reach = std::max(halfWidth - shrink * std::max(extent.max.x, -extent.min.x), 0.0f);
        position.x = std::clamp(from.x, -reach, reach);
    }
    Move(window_, position, shrink);
    // Distances to the window shrink too, so a tab 200 above its pivot ends 186 above it at 0.93
    // and stays on the edge.
    for (const Placed& companion : companions_)
        Move(companion, position + (companion.position - from) * shrink, shrink);
}

void KeepInside::Move(const Placed& placed, glm::vec2 position, float shrink) {
    SetPositionIfChanged(*placed.object, position);
    const glm::vec3 scale(placed.scale.x * shrink, placed.scale.y * shrink, placed.scale.z);
    if (placed.object->GetTransform().scale != scale) placed.object->SetScale(scale);
}

}  // namespace engine
