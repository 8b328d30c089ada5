#pragma once
// A tab toggle of the kitchen upgrade menu.

#include "KitchenUpgrade.h"
#include "shell/buttons/ToggleType.h"

namespace world {

class UpgradeMenuKitchen;

// Switched on, it opens its tab in the menu above it.
class ChangeUpgradeUITab : public shell::ToggleType {
public:
    static void Describe(engine::Fields<ChangeUpgradeUITab>& fields);

    KitchenUpgrade Tab() const { return kitchenUpgrade; }
    bool IsOn() const;
    // Switches the toggle; switching it on opens its tab.
    void SetOn(bool isOn);
    void ToggleValueChanged(engine::Toggle& changed) override;

protected:
    void Awake() override;

private:
    engine::Ref<UpgradeMenuKitchen> upgradeKitchen;
    KitchenUpgrade kitchenUpgrade = KitchenUpgrade::Slot;
};

}  // namespace world
