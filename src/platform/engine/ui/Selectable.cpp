/*
 * Tracks press and hover flags from pointer events and turns them, with interactability, into one
 * state that tints the target graphic. The state is worked out on demand by CurrentState; the
 * handlers change a flag first and then call RefreshTint, which reads it.
 */
#include "Selectable.h"

#include "CanvasGroup.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Selectable::Describe(Fields<Selectable>& fields) {
    fields("interactable", &Selectable::interactable)("targetGraphic", &Selectable::targetGraphic);
    fields("normalColor", &Selectable::normalColor)("highlightedColor", &Selectable::highlightedColor);
    fields("pressedColor", &Selectable::pressedColor)("disabledColor", &Selectable::disabledColor);
    fields.Call("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::Awake() {
    // A graphic assigned beforehand wins over the object's own.
    if (!targetGraphic) targetGraphic = GetObject().Get<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at this object, so a group on the control itself counts too. Disabled groups are
    // passed over.
    for (const Object* object = &GetObject(); object; object = object->Parent())
        for (auto* group : object->GetAll<CanvasGroup>())
            if (group->Enabled() && !group->interactable) return false;
    return true;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Drops a press in progress, so switching back on does not show the control as still pressed.
    if (!value) pressed_ = false;
    RefreshTint();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A press outranks hovering, so releasing while still over the control returns it to
    // highlighted.
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::RefreshTint() {
    if (!targetGraphic) return;
    // The untinted colour is captured once, before the first tint. Multiplying from the tinted
    // colour instead would darken it with repeated refreshes: 0.78 twice gives about 0.61.
    if (!baseKnown_) {
        baseColor_ = targetGraphic->color;
        baseKnown_ = true;
    }
    // Indexed by State, so the order must match that enum.
    static constexpr Color Selectable::*kTints[] = {&Selectable::normalColor, &Selectable::highlightedColor,
                                                    &Selectable::pressedColor, &Selectable::disabledColor};
    targetGraphic->color = Multiply(baseColor_, this->*kTints[static_cast<int>(CurrentState())]);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Cleared even when not interactable, since the control may have been switched off during the
    // press.
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
    RefreshTint();
}

void Selectable::OnDisable() {
    // Cleared before the refresh, and needed because a release or exit may not arrive while
    // disabled.
    pressed_ = hovered_ = false;
    RefreshTint();
}

}  // namespace engine
