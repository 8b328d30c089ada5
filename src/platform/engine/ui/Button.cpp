/*
 * Raises the click event for pointer clicks and coded presses alike, provided the button is
 * active, enabled and interactable.
 */
#include "Button.h"

namespace engine {

ENGINE_TYPE(Button);

void Button::Press() {
    if (!ActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnClick(const PointerEvent&) {
    Press();
}

}  // namespace engine
