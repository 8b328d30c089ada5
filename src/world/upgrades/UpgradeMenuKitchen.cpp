/*
 * Switches the screen between the level list and the upgrade tabs. Requests go through
 * ActivateToggle, which sets the toggles; a toggle that comes on leads to ChangeTab, which swaps
 * the windows, refills the list through InitKitchenButtons for an upgrade tab, and shows the tab's
 * lesson.
 */
#include "UpgradeMenuKitchen.h"

#include "ChangeUpgradeUITab.h"
#include "data/runtime/EnumParser.h"
#include "engine/core/Object.h"
#include "shell/menus/MenuScreen.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace world {

ENGINE_TYPE(UpgradeMenuKitchen);

namespace {

constexpr const char* kTabGroup = "TabGroup";
constexpr const char* kLevelWindow = "LevelWindow";
constexpr const char* kUpgradeWindow = "UpgradeWindow";

}  // namespace

void UpgradeMenuKitchen::Describe(engine::Fields<UpgradeMenuKitchen>& fields) {
    fields.Inherit<UpgradeMenu>();
    fields.Call("ShowTab", &UpgradeMenuKitchen::ShowTab);
}

void UpgradeMenuKitchen::Awake() {
    // The base class finds the list, its scroll controller and the info box, which
    // InitKitchenButtons relies on.
    UpgradeMenu::Awake();
    toggleArray.clear();
    if (engine::Object* tabs = GetObject().Find(kTabGroup))
        for (auto* tab : tabs->FindAllInChildren<ChangeUpgradeUITab>(true)) toggleArray.emplace_back(tab);
    levelWindow = GetObject().Find(kLevelWindow);
    upgradeWindow = GetObject().Find(kUpgradeWindow);
}

void UpgradeMenuKitchen::OnEnable() {
    // The first enabling only sets the flag and leaves the toggles alone; each later one returns
    // to the level list.
    if (!enableCheck) {
        enableCheck = true;
        return;
    }
    ActivateToggle(KitchenUpgrade::Level);
}

void UpgradeMenuKitchen::ActivateToggle(KitchenUpgrade tab) {
    bool alreadyOn = false;
    for (auto& toggle : toggleArray) {
        if (!toggle) continue;
        // Read before SetOn overwrites it, since only the earlier state tells whether a change
        // will be raised.
        if (toggle->Tab() == tab) alreadyOn = toggle->IsOn();
        toggle->SetOn(toggle->Tab() == tab);
    }
    // A toggle that was on already raises no change, so the tab is shown here.
    if (alreadyOn) ChangeTab(tab);
}

void UpgradeMenuKitchen::ShowTab(const std::string& tabName) {
    ActivateToggle(data::EnumParser::ToEnum(tabName, KitchenUpgrade::Level));
}

void UpgradeMenuKitchen::ChangeTab(KitchenUpgrade tab) {
    const bool levels = tab == KitchenUpgrade::Level;
    if (upgradeWindow) upgradeWindow->SetActive(!levels);
    if (levelWindow) levelWindow->SetActive(levels);
    if (!levels) InitKitchenButtons(tab);
    // The level list's lesson is the screen's own; each upgrade tab has one of its own.
    auto* focus = tutorial::FocusMaskManager::Instance.Get();
    if (!focus) return;
    const std::string lesson = levels ? std::string() : KitchenUpgradeName(tab);
    // Without a menu screen above this object, the lesson is asked for by its name alone.
    const auto* screen = GetObject().FindInParents<shell::MenuScreen>();
    if (!screen) {
        focus->ShowFocusForString(lesson);
        return;
    }
    focus->ShowFocusForTab(*screen, levels ? screen->GetObject().Name() : lesson);
}

}  // namespace world
