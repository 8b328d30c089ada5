#pragma once
// A button: a click on it raises its event.

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises `onClick` when pressed and released over it without a drag between.
class Button : public Selectable, public ClickHandler {
public:
    SceneEvent onClick;

    static void Describe(Fields<Button>& fields) {
        fields.Inherit<Selectable>();
        fields("onClick", &Button::onClick);
        fields.Call("Press", &Button::Press);
    }

    // Clicks it from code, as a tap would.
    void Press();
    void OnClick(const PointerEvent& event) override;
};

}  // namespace engine
