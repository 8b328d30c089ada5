/*
 * Opens its own tab in the UpgradeMenuKitchen above it when its toggle goes on.
 */
#include "ChangeUpgradeUITab.h"

#include "UpgradeMenuKitchen.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace world {

ENGINE_TYPE(ChangeUpgradeUITab);

void ChangeUpgradeUITab::Describe(engine::Fields<ChangeUpgradeUITab>& fields) {
    fields.Inherit<shell::ToggleType>();
    fields("kitchenUpgrade", &ChangeUpgradeUITab::kitchenUpgrade);
}

void ChangeUpgradeUITab::Awake() {
    upgradeKitchen = GetObject().FindInParents<UpgradeMenuKitchen>();
    ToggleType::Awake();
}

void ChangeUpgradeUITab::ToggleValueChanged(engine::Toggle& changed) {
    // Switching off is ignored, so a move from one tab to another calls ChangeTab for the new tab
    // alone.
    if (!changed.isOn) return;
    ToggleType::ToggleValueChanged(changed);
    if (upgradeKitchen) upgradeKitchen->ChangeTab(kitchenUpgrade);
}

bool ChangeUpgradeUITab::IsOn() const {
    return toggle && toggle->isOn;
}

void ChangeUpgradeUITab::SetOn(bool isOn) {
    if (toggle) toggle->SetIsOn(isOn);
}

}  // namespace world
