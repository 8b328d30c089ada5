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
    UpgradeMenu::Awake();
    toggleArray.clear();
    if (engine::Object* tabs = GetObject().Find(kTabGroup))
        for (auto* tab : tabs->FindAllInChildren<ChangeUpgradeUITab>(true)) toggleArray.emplace_back(tab);
    levelWindow = GetObject().Find(kLevelWindow);
    upgradeWindow = GetObject().Find(kUpgradeWindow);
}

void UpgradeMenuKitchen::OnEnable() {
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
    if (tab == KitchenUpgrade::Level) {
        if (upgradeWindow) upgradeWindow->SetActive(false);
        if (levelWindow) levelWindow->SetActive(true);
        if (auto* focus = tutorial::FocusMaskManager::Instance.Get())
            focus->ShowFocusForMenu(GetObject().FindInParents<shell::MenuScreen>());
        return;
    }
    if (upgradeWindow) upgradeWindow->SetActive(true);
    if (levelWindow) levelWindow->SetActive(false);
    InitKitchenButtons(tab);
    if (auto* focus = tutorial::FocusMaskManager::Instance.Get()) focus->ShowFocusForString(KitchenUpgradeName(tab));
}

}  // namespace world
