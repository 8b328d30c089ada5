#pragma once
// The social screen "ProfileInviteAndGift": its four tabs, which of them a player is offered, and
// the main menu's buttons that open it on a tab.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "shell/buttons/ButtonType.h"
#include "shell/buttons/ToggleType.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace shell {
class MenuSystem;
}

namespace online {

enum class SocialFriendMenuType { Profile = 0, Leaderboard = 1, Invite = 2, Gift = 3 };

class SocialFriendTab;
class SocialFriendTabToggleButton;

// On the social screen. The tab set is decided once, when the screen wakes: everyone has the
// profile, a signed-in player the leaderboard, and a Facebook player, with friends switched on,
// the invitations and gifts too.
class SocialFriendMenuManager : public engine::Component {
public:
    static constexpr const char* kScreenName = "ProfileInviteAndGift";
    static constexpr float kFade = 0.5f;

    static SocialFriendMenuManager* Instance() { return instance.Get(); }

    static void Describe(engine::Fields<SocialFriendMenuManager>& fields);

    void DisplaySocialWindow(SocialFriendMenuType menuType);
    void ActivateToggle(SocialFriendMenuType tabType);
    void ShowTheTab(SocialFriendMenuType tabType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillFriendsPanel();
    void ShowToggle(SocialFriendMenuType tabType, bool shown);

    static inline engine::Ref<SocialFriendMenuManager> instance;
    engine::Ref<engine::Button> socialFriendMapMenuButton;
    engine::Ref<shell::MenuSystem> menuSystem;
    std::vector<engine::Ref<SocialFriendTab>> socialFriendTabArray;
    std::vector<engine::Ref<SocialFriendTabToggleButton>> toggleArray;
    int friendsListener = 0;
};

// On a tab's content panel.
class SocialFriendTab : public engine::Component {
public:
    static void Describe(engine::Fields<SocialFriendTab>& fields) { fields("menuType", &SocialFriendTab::menuType); }
    SocialFriendMenuType MenuType() const { return menuType; }

private:
    SocialFriendMenuType menuType = SocialFriendMenuType::Profile;
};

// A tab's toggle: switched on, it shows its tab.
class SocialFriendTabToggleButton : public shell::ToggleType {
public:
    static void Describe(engine::Fields<SocialFriendTabToggleButton>& fields) {
        fields.Inherit<shell::ToggleType>();
        fields("menuType", &SocialFriendTabToggleButton::menuType);
    }
    SocialFriendMenuType MenuType() const { return menuType; }
    engine::Toggle* GetToggle() const { return toggle.Get(); }

    void ToggleValueChanged(engine::Toggle& changed) override;

protected:
    void Awake() override { ToggleType::Awake(); }

private:
    SocialFriendMenuType menuType = SocialFriendMenuType::Profile;
};

// A main menu button that opens the social screen on its tab.
class ProfileInviteAndFriendsMenuButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<ProfileInviteAndFriendsMenuButton>& fields) {
        fields.Inherit<shell::ButtonType>();
        fields("menuType", &ProfileInviteAndFriendsMenuButton::menuType);
    }
    engine::Button* GetButton() const { return button.Get(); }

    void OnButtonClick(const std::string& tag) override;

protected:
    void Awake() override { ButtonType::Awake(); }

private:
    SocialFriendMenuType menuType = SocialFriendMenuType::Profile;
};

}  // namespace online

ENGINE_ENUM(online::SocialFriendMenuType, "Profile", "Leaderboard", "Invite", "Gift");
