/*
 * Opens the shop popup on a chosen tab and shows the pages of that tab alone. A window button's
 * click goes to the current manager, which shows the screen, turns the matching toggle on and
 * switches the pages. A toggle that changes to on reaches the same page switch through its own
 * handler.
 */
#include "IAPMenuManager.h"

#include "engine/core/Object.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Toggle.h"
#include "shell/menus/MenuSystem.h"

namespace commerce {

ENGINE_TYPE(IAPMenuManager);
ENGINE_TYPE(IAPMenuTab);
ENGINE_TYPE(IAPMenuTabToggleButton);
ENGINE_TYPE(IAPMenuWindowButton);

void IAPMenuManager::Describe(engine::Fields<IAPMenuManager>&) {}

void IAPMenuManager::Awake() {
    instance = this;
    for (auto* tab : GetObject().FindAllInChildren<IAPMenuTab>(true)) IAPMenuTabAArray.emplace_back(tab);
    for (auto* toggle : GetObject().FindAllInChildren<IAPMenuTabToggleButton>(true)) toggleArray.emplace_back(toggle);
    Menus();
}

void IAPMenuManager::OnDestroy() {
    // An older manager destroyed after a newer one woke must not clear the newer one's entry.
    if (instance.Get() == this) instance = nullptr;
}

shell::MenuSystem* IAPMenuManager::Menus() {
    if (!menuSystem) menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    return menuSystem.Get();
}

void IAPMenuManager::DisplayIAPWindow(IAPMenuType menuType) {
    auto* menus = Menus();
    if (!menus) return;
    menus->ShowScreen(kScreenName, shell::MenuSystem::kDefaultFade, nullptr);
    ActivateToggle(menuType);
}

void IAPMenuManager::ActivateToggle(IAPMenuType tabType) {
    for (auto& button : toggleArray)
        if (button && button->menuType == tabType && button->Toggle()) {
            button->Toggle()->SetIsOn(true);
            // Called directly, so the right page shows even when the toggle was already on and has
            // no change to report.
            ShowTheTab(tabType);
        }
}

void IAPMenuManager::ShowTheTab(IAPMenuType tabType) {
    for (auto& tab : IAPMenuTabAArray)
        if (tab) tab->Show(tab->menuType == tabType);
}

void IAPMenuTab::Awake() {
    hLayout = GetObject().FindInParents<engine::HorizontalLayout>();
}

void IAPMenuTab::Show(bool shown) {
    GetObject().SetActive(shown);
    if (!shown || !hLayout) return;
    // The page is already active here, so the row lays itself out with that page in it.
    hLayout->SetEnabled(false);
    hLayout->SetEnabled(true);
}

void IAPMenuTabToggleButton::ToggleValueChanged(engine::Toggle& changed) {
    shell::ToggleType::ToggleValueChanged(changed);
    // A toggle going off is ignored; the one going on picks the page.
    if (changed.isOn)
        if (auto* shop = IAPMenuManager::Instance()) shop->ShowTheTab(menuType);
}

void IAPMenuWindowButton::OnButtonClick(const std::string&) {
    shell::ButtonType::OnButtonClick(kUntagged);
    if (auto* shop = IAPMenuManager::Instance()) shop->DisplayIAPWindow(menuType);
}

}  // namespace commerce
