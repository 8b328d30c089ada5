/*
 * Keeps `value` inside its range and moves the fill and the handle to match. Presses and drags go
 * through FollowPointer, which turns a canvas point into a share of the track, then through
 * SetNormalized to SetValue, where the event is raised. ShowValue alone writes the anchors, so a
 * change of value has to be followed by a call to it.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_TYPE(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Selectable>();
    fields("min", &Slider::min)("max", &Slider::max)("value", &Slider::value)("wholeNumbers", &Slider::wholeNumbers);
    fields("direction", &Slider::direction)("fillRect", &Slider::fillRect)("handleRect", &Slider::handleRect);
    fields("onValueChanged", &Slider::onValueChanged);
    fields.Call("SetValue", &Slider::SetValue);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A value assigned straight to the field is brought into range here, without raising the
    // event.
    value = Clamped(value);
    ShowValue();
}

float Slider::Clamped(float raw) const {
    // The ends may come in either order: with min 10 and max 0 a value of 7 is kept, and
    // Normalized gives it (7 - 10) / (0 - 10) = 0.3.
    const float low = std::min(min, max), high = std::max(min, max);
    float clamped = std::clamp(raw, low, high);
    return wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping and rounding, so dragging on past an end raises nothing more.
    if (value != old) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamped(newValue);
    ShowValue();
}

float Slider::Normalized() const {
    if (max == min) return 0;
    return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

void Slider::SetNormalized(float normalized) {
    SetValue(min + (max - min) * std::clamp(normalized, 0.0f, 1.0f));
}

Object& Slider::Track() const {
    // Measured on a parent, since the handle and the fill themselves move with the value.
    if (handleRect && handleRect->Parent()) return *handleRect->Parent();
    if (fillRect && fillRect->Parent()) return *fillRect->Parent();
    return GetObject();
}

void Slider::FollowPointer(glm::vec2 canvasPoint) {
    Object& track = Track();
    const Rect rect = track.LocalRect();
    const glm::vec2 local = track.ToLocal(canvasPoint);
    const int axis = Vertical() ? 1 : 0;
    const float length = rect.Size()[axis];
    if (length <= 0) return;
    float share = std::clamp((local[axis] - rect.min[axis]) / length, 0.0f, 1.0f);
    // A press at 0.3 of a reversed track sets 0.7 of the range.
    SetNormalized(Reversed() ? 1 - share : share);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::ShowValue() {
    const int axis = Vertical() ? 1 : 0;
    const float share = Reversed() ? 1 - Normalized() : Normalized();
    if (fillRect) {
        Transform& fill = fillRect->Edit();
        // The fill stays attached to the end where the range starts: at 0.3 of a reversed range
        // its anchors are 0.7 and 1, otherwise 0 and 0.3.
        fill.anchorMin[axis] = Reversed() ? share : 0;
        fill.anchorMax[axis] = Reversed() ? 1 : share;
    }
    if (handleRect) {
        Transform& handle = handleRect->Edit();
        handle.anchorMin[axis] = handle.anchorMax[axis] = share;
    }
}

}  // namespace engine
