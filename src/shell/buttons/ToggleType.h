#pragma once
// The base of every tab toggle: a change of state sounds and calls one overridable handler.

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace shell {

// Beside a UI toggle on the same object, it hands every change, on or off, to ToggleValueChanged.
class ToggleType : public engine::Component {
public:
    static void Describe(engine::Fields<ToggleType>&) {}

    // Sounds the tab sound.
    virtual void ToggleValueChanged(engine::Toggle& toggle);

protected:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::Toggle> toggle;

private:
    void Changed(bool isOn);
};

}  // namespace shell
