#pragma once
// The base of the interface's controls: whether they respond, and how their graphic shows it.

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A control that can be switched off and tints its target graphic for its state: normal,
// highlighted, pressed or disabled. An alpha group above with `interactable` false switches it off too.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public HoverHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Describe(Fields<Selectable>& fields);

    // Whether it responds now: its own flag and every alpha group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    State CurrentState() const;
    // Shows the current state on the target graphic.
    void RefreshTint();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
    Color baseColor_{1, 1, 1, 1};
    bool baseKnown_ = false;
};

}  // namespace engine

ENGINE_ENUM(engine::Selectable::State, "normal", "highlighted", "pressed", "disabled");
