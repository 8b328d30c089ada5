/*
 * Scrolls content by changing its position, from drags, from coasting and springing in Update, or
 * from a normalized position set by a caller. Limits are worked out in the view's local space:
 * ContentBounds measures the content there and Offset tells how far it is out of place. Drag
 * events move the content directly, while Update samples that movement into `velocity_`, which
 * carries on after release. Listeners hear of changes through NotifyIfMoved.
 */
#include "ScrollView.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_TYPE(ScrollView);

namespace {

constexpr float kStopSpeed = 1;           // canvas units per second below which coasting stops
constexpr float kVelocitySmoothing = 10;  // how quickly the drag speed follows the finger
constexpr float kRubberFactor = 0.55f;

// How far content pulled `overStretch` past an end moves, in a view of `viewSize`.
float RubberDelta(float overStretch, float viewSize) {
    // The result nears `viewSize` but never reaches it, so resistance grows with the pull: 100
    // past the end of a 400 view moves about 48.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * kRubberFactor / viewSize + 1)) * viewSize * (overStretch < 0 ? -1 : 1);
}

// A critically damped spring toward `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps an elasticity of 0 from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e to the power of -x, which keeps the spring stable over long frames.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target; landing exactly on it with no speed left
    // prevents oscillation.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields("content", &ScrollView::content)("viewport", &ScrollView::viewport);
    fields("horizontal", &ScrollView::horizontal)("vertical", &ScrollView::vertical);
    fields("movement", &ScrollView::movement)("elasticity", &ScrollView::elasticity);
    fields("inertia", &ScrollView::inertia)("decelerationRate", &ScrollView::decelerationRate);
    fields("onValueChanged", &ScrollView::onValueChanged);
    fields.Call("SetVerticalPosition", &ScrollView::SetVerticalPosition);
    fields.Call("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
    fields.Call("StopMovement", &ScrollView::StopMovement);
}

Object& ScrollView::View() const {
    return viewport ? *viewport : GetObject();
}

Rect ScrollView::ViewBounds() const {
    return View().LocalRect();
}

Rect ScrollView::ContentBounds() const {
    Rect bounds;
    if (!content) return bounds;
    const Object& view = View();
    // Starts inverted, so the first corner sets both ends. Taking all corners gives the enclosing
    // box even when the content is turned relative to the view.
    bounds.min = glm::vec2(std::numeric_limits<float>::max());
    bounds.max = glm::vec2(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : content->WorldCorners()) {
        glm::vec2 local = view.ToLocal(corner);
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    const glm::vec2 viewSize = ViewBounds().Size();
    const glm::vec2 pivot = content->GetTransform().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        // A 300 long content in a 400 view misses 100; with pivot 0.25 its low end drops by 25 and
        // its high end rises by 75. Bounds are thus no smaller than the view, which lets Offset
        // correct one end at a time.
        const float missing = viewSize[axis] - bounds.Size()[axis];
        if (missing <= 0) continue;
        bounds.min[axis] -= missing * pivot[axis];
        bounds.max[axis] += missing * (1 - pivot[axis]);
    }
    return bounds;
}

glm::vec2 ScrollView::Offset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movement == Movement::Unrestricted) return offset;
    const Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) continue;
        const float low = bounds.min[axis] + delta[axis], high = bounds.max[axis] + delta[axis];
        // A gap at the low end gives a negative offset, one at the high end a positive offset.
        // Content ending at 100 in a view ending at 200 needs +100.
        if (low > view.min[axis])
            offset[axis] = view.min[axis] - low;
        else if (high < view.max[axis])
            offset[axis] = view.max[axis] - high;
    }
    return offset;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    if (!content) return;
    glm::vec2 current = content->GetTransform().position;
    // A switched-off axis keeps its current value, whatever a drag or coasting asked for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetPosition(position);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewBounds(), bounds = ContentBounds();
    glm::vec2 normalized(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.Size()[axis] - view.Size()[axis];
        // For a view from -200 to 200 and content from -500 to 300, room is 400 and the result
        // 0.75. It leaves 0 to 1 while the content is stretched past an end.
        normalized[axis] = room <= 0 ? 0 : (view.min[axis] - bounds.min[axis]) / room;
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    if (!content) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    glm::vec2 moved = content->GetTransform().position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.Size()[axis] - view.Size()[axis];
        if (room <= 0) continue;
        // The inverse of NormalizedPosition: in that example 0.25 wants the low end at -300, so
        // the content moves by +200. An axis without room to scroll stays put.
        const float wantedMin = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
        moved[axis] += wantedMin - bounds.min[axis];
    }
    content->SetPosition(moved);
    // Otherwise leftover coasting would carry the content away from the position just set.
    velocity_ = glm::vec2(0);
    NotifyIfMoved();
}

void ScrollView::SetVerticalPosition(float position) {
    // Reads the other axis back so that it stays where it is, though a stretched one is clamped to
    // its end.
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollView::OnPressWithin(const PointerEvent&) {
    // Stops coasting only; content stretched past an end still springs back in Update.
    velocity_ = glm::vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    velocity_ = glm::vec2(0);
    // The drag starts where the press did, so the content does not jump by the threshold.
    pointerStart_ = View().ToLocal(event.pressPosition);
    contentStart_ = content->GetTransform().position;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const glm::vec2 pointer = View().ToLocal(event.position);
    // Measured from the start of the drag rather than the last event, so neither rounding nor
    // rubber resistance builds up.
    glm::vec2 position = contentStart_ + (pointer - pointerStart_);
    const glm::vec2 current = content->GetTransform().position;
    // Offset measures the content where it is now, so it needs the change from the current
    // position, not from the start.
    const glm::vec2 offset = Offset(position - current);
    position += offset;
    if (movement == Movement::Elastic) {
        const glm::vec2 viewSize = ViewBounds().Size();
        // The content now sits at its limit; this lets it past again by the damped amount. Pulled
        // 100 beyond, the offset is -100 and about 48 is given back.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // Keeps `velocity_`, from which Update goes on coasting.
    dragging_ = false;
}

void ScrollView::OnDisable() {
    // Without this, enabling the view again would resume an old drag or coast.
    dragging_ = false;
    velocity_ = glm::vec2(0);
}

bool ScrollView::LetsHit(glm::vec2 canvasPoint) const {
    const Object& view = View();
    return view.LocalRect().Contains(view.ToLocal(canvasPoint));
}

// Runs on real time, so that lists in a paused game still scroll.
void ScrollView::Update() {
    if (!content) return;
    const float dt = Time::UnscaledDelta();
    // The drag speed below divides by this time.
    if (dt <= 0) return;
    const glm::vec2 offset = Offset(glm::vec2(0));
    glm::vec2 position = content->GetTransform().position;
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            // The spring works even with `inertia` off, and starts from the speed the content had
            // when it crossed the end.
            if (movement == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < kStopSpeed ? 0 : speed;
            } else if (inertia) {
                // Raising to the elapsed time makes the slowing independent of frame rate: at
                // 0.135, a speed of 1000 is 135 after one second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // Pulls the step back to the limit before it is applied, so clamped content never shows a
        // gap.
        if (movement == Movement::Clamped) position += Offset(position - content->GetTransform().position);
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        // While dragging, `position` is what OnDrag left, so this is the content's own speed.
        // Blending evens out jittery events: a 0.02 second frame takes 0.2 of the new speed.
        const glm::vec2 speed = (position - previousPosition_) / dt;
        velocity_ = glm::mix(velocity_, speed, std::min(1.0f, dt * kVelocitySmoothing));
    }
    // Read after the move above, so the next sample covers only later movement.
    previousPosition_ = content->GetTransform().position;
    NotifyIfMoved();
}

void ScrollView::NotifyIfMoved() {
    const glm::vec2 normalized = NormalizedPosition();
    if (normalized == lastNotified_) return;
    // Stored before the call, so a listener that sets the same position again does not cause
    // endless notification.
    lastNotified_ = normalized;
    onValueChanged.Invoke(normalized);
}

}  // namespace engine
