#pragma once
// The tabbed upgrade screen of the current map: its level list and its three upgrade tabs.

#include <vector>

#include "UpgradeMenu.h"

namespace world {

class ChangeUpgradeUITab;

// Switches between the level list ("LevelWindow") and the upgrade list ("UpgradeWindow") by the
// tab toggles below "TabGroup". Every showing after the first opens on the level list.
class UpgradeMenuKitchen : public UpgradeMenu {
public:
    static void Describe(engine::Fields<UpgradeMenuKitchen>& fields);

    // Shows a tab; the tab toggles call it when switched on.
    void ChangeTab(KitchenUpgrade tab);
    // Switches on the toggle of a tab, and off the others.
    void ActivateToggle(KitchenUpgrade tab);
    // For buttons wired in scene files.
    void ShowTab(const std::string& tabName);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool enableCheck = false;
    std::vector<engine::Ref<ChangeUpgradeUITab>> toggleArray;
    engine::Ref<engine::Object> levelWindow;
    engine::Ref<engine::Object> upgradeWindow;
};

}  // namespace world
