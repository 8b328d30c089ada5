/*
 * Drives the social screen's tabs and opens that screen from the main menu. On waking, the manager
 * publishes itself as the shared instance, collects its toggles and tabs, and hides the toggles
 * this player is not offered. A main menu button then reaches the manager through that instance,
 * which shows the screen and sets the toggles; a toggle that reports itself on comes back through
 * the same instance to show its tab. Clicks and toggle changes that arrive while no instance is
 * set do nothing beyond their base class handling.
 */
#include "SocialFriendMenuManager.h"

#include "FriendList.h"
#include "SocialGate.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "shell/menus/MenuSystem.h"

namespace online {

ENGINE_TYPE(SocialFriendMenuManager);
ENGINE_TYPE(SocialFriendTab);
ENGINE_TYPE(SocialFriendTabToggleButton);
ENGINE_TYPE(ProfileInviteAndFriendsMenuButton);

namespace {

constexpr const char* kTopMenu = "TopMenuMainMenu";

shell::MenuSystem* FindMenuSystem(const engine::Object& from) {
    return from.FindInParents<shell::MenuSystem>();
}

}  // namespace

void SocialFriendMenuManager::Describe(engine::Fields<SocialFriendMenuManager>&) {}

void SocialFriendMenuManager::Awake() {
    instance = this;
    menuSystem = FindMenuSystem(GetObject());
    if (menuSystem)
        if (auto* top = menuSystem->GetObject().Find(kTopMenu))
            if (auto* entry = top->FindInChildren<ProfileInviteAndFriendsMenuButton>(true))
                socialFriendMapMenuButton =
                    entry->GetButton() ? entry->GetButton() : entry->GetObject().Get<engine::Button>();
    for (auto* toggle : GetObject().FindAllInChildren<SocialFriendTabToggleButton>(true))
        toggleArray.emplace_back(toggle);
    for (auto* tab : GetObject().FindAllInChildren<SocialFriendTab>(true)) socialFriendTabArray.emplace_back(tab);

    // With friends switched on and a Facebook login, no toggle is touched, so the tabs keep the
    // state they were built with. The list is refilled at each click on the menu button, not here.
    if (FriendsFeatureEnabled() && SignedInWithFacebook()) {
        if (socialFriendMapMenuButton)
            friendsListener =
                socialFriendMapMenuButton->onClick.AddListener([this] { FillFriendsPanel(); }, LifeFlag());
        return;
    }
    ShowToggle(SocialFriendMenuType::Invite, false);
    ShowToggle(SocialFriendMenuType::Gift, false);
    ShowToggle(SocialFriendMenuType::Leaderboard, data::SaveManager::HasSignedIn());
}

void SocialFriendMenuManager::OnDestroy() {
    if (socialFriendMapMenuButton && friendsListener)
        socialFriendMapMenuButton->onClick.RemoveListener(friendsListener);
    // Cleared only while it still names this object: a newer manager may already have put itself
    // there in its own Awake.
    if (instance.Get() == this) instance = nullptr;
}

void SocialFriendMenuManager::FillFriendsPanel() {
    if (auto* friends = GetObject().FindInChildren<FriendList>(true)) friends->SetUI();
}

void SocialFriendMenuManager::ShowToggle(SocialFriendMenuType tabType, bool shown) {
    for (auto& toggle : toggleArray)
        if (toggle && toggle->MenuType() == tabType) toggle->GetObject().SetActive(shown);
}

void SocialFriendMenuManager::DisplaySocialWindow(SocialFriendMenuType menuType) {
    // Awake may have found no menu system, so the search is repeated before giving up.
    if (!menuSystem) menuSystem = FindMenuSystem(GetObject());
    if (!menuSystem) return engine::Log::Error("SocialFriendMenuManager: no menu system above the social screen");
    menuSystem->ShowScreen(kScreenName, kFade, nullptr);
    ActivateToggle(menuType);
}

void SocialFriendMenuManager::ActivateToggle(SocialFriendMenuType tabType) {
    for (auto& toggle : toggleArray)
        if (toggle && toggle->GetToggle()) toggle->GetToggle()->SetIsOn(toggle->MenuType() == tabType);
}

void SocialFriendMenuManager::ShowTheTab(SocialFriendMenuType tabType) {
    for (auto& tab : socialFriendTabArray)
        if (tab) tab->GetObject().SetActive(tab->MenuType() == tabType);
}

void SocialFriendTabToggleButton::ToggleValueChanged(engine::Toggle& changed) {
    ToggleType::ToggleValueChanged(changed);
    // The toggle being switched off reports a change too; acting on it would bring back the tab
    // just left.
    if (changed.isOn)
        if (auto* manager = SocialFriendMenuManager::Instance()) manager->ShowTheTab(menuType);
}

void ProfileInviteAndFriendsMenuButton::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    if (auto* manager = SocialFriendMenuManager::Instance()) manager->DisplaySocialWindow(menuType);
}

}  // namespace online
