#pragma once
// The shop popup "InAppPopupMenu": five tabs of product tiles, opened on a tab by window buttons.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "shell/buttons/ButtonType.h"
#include "shell/buttons/ToggleType.h"

namespace engine {
class HorizontalLayout;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace commerce {

enum class IAPMenuType { FreeMenu, CoinMenu, DiamondMenu, BundleMenu, BoostsMenu };

class IAPMenuTab;
class IAPMenuTabToggleButton;

// Sits on the shop popup, under the menu canvas. Showing a tab shows its tiles and hides the other tabs.
class IAPMenuManager : public engine::Component {
public:
    static constexpr const char* kScreenName = "InAppPopupMenu";

    static inline engine::Ref<IAPMenuManager> instance;
    static IAPMenuManager* Instance() { return instance.Get(); }

    static void Describe(engine::Fields<IAPMenuManager>& fields);

    // Opens the shop with a fade, on the tab.
    void DisplayIAPWindow(IAPMenuType menuType);
    void ActivateToggle(IAPMenuType tabType);
    void ShowTheTab(IAPMenuType tabType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    shell::MenuSystem* Menus();

    engine::Ref<shell::MenuSystem> menuSystem;
    std::vector<engine::Ref<IAPMenuTab>> IAPMenuTabAArray;
    std::vector<engine::Ref<IAPMenuTabToggleButton>> toggleArray;
};

// One tab's page of tiles. Shown, it lays its row out anew.
class IAPMenuTab : public engine::Component {
public:
    static void Describe(engine::Fields<IAPMenuTab>& fields) { fields("menuType", &IAPMenuTab::menuType); }

    IAPMenuType menuType = IAPMenuType::FreeMenu;

    void Show(bool shown);

protected:
    void Awake() override;

private:
    engine::Ref<engine::HorizontalLayout> hLayout;
};

// A tab of the shop's tab bar.
class IAPMenuTabToggleButton : public shell::ToggleType {
public:
    static void Describe(engine::Fields<IAPMenuTabToggleButton>& fields) {
        fields.Inherit<shell::ToggleType>();
        fields("menuType", &IAPMenuTabToggleButton::menuType);
    }

    IAPMenuType menuType = IAPMenuType::FreeMenu;

    void ToggleValueChanged(engine::Toggle& changed) override;
    engine::Toggle* Toggle() const { return toggle.Get(); }
};

// A button anywhere that opens the shop on its tab.
class IAPMenuWindowButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<IAPMenuWindowButton>& fields) {
        fields.Inherit<shell::ButtonType>();
        fields("menuType", &IAPMenuWindowButton::menuType);
    }

    IAPMenuType menuType = IAPMenuType::CoinMenu;

    void OnButtonClick(const std::string& tag) override;
};

}  // namespace commerce

ENGINE_ENUM(commerce::IAPMenuType, "FreeMenu", "CoinMenu", "DiamondMenu", "BundleMenu", "BoostsMenu");
