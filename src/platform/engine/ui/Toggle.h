#pragma once
// A switch that a tap turns on and off, alone or as one of a group.

#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class ToggleGroup;

// Shows `graphic` while on. In a group, turning one on turns the others off.
class Toggle : public Selectable, public ClickHandler {
public:
    bool isOn = false;
    Ref<Object> graphic;
    Ref<ToggleGroup> group;
    ValueEvent<bool> onValueChanged;

    static void Describe(Fields<Toggle>& fields);

    void SetIsOn(bool value);
    // Changes the state without raising the event, for restoring saved settings.
    void SetIsOnWithoutNotify(bool value);
    void Switch() { SetIsOn(!isOn); }
    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowState();
    // Joins the group set in code after enabling.
    void JoinGroup();
};

}  // namespace engine
