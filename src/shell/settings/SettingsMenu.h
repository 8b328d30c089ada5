#pragma once
// The settings popup of the main menu: volumes, language and the player's account.

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "shell/menus/PopUpMenu.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace online {
class LoginSystemManager;
class SendEmail;
class SupportManager;
}  // namespace online

namespace shell {

class SettingsController;

// Saves the volumes chosen in it when it closes; the controller above it owns the controls. The
// account panel offers the sign-in buttons to a guest, and sign-out, the link window and the
// erasing of the cloud data to a signed-in player; sign-out asks for confirmation first. A
// signed-in player also finds the support panel, with the account id that support mail carries.
class SettingsMenu : public PopUpMenu {
public:
    static void Describe(engine::Fields<SettingsMenu>& fields);

    void SignInWithFacebook();
    void SignInWithGameServicesOfOS();
    void SignOut();
    void InitFacebookButton();
    void ShowAndHideSupport(bool condition);

protected:
    void Awake() override;
    void OnShow() override;
    void OnDisable() override;

private:
    engine::Ref<SettingsController> settingsController;
    engine::Ref<online::LoginSystemManager> loginSystemManager;
    engine::Ref<engine::Object> rightPanel;
    engine::Ref<engine::Object> SignInParent;
    engine::Ref<engine::Object> SignOutParent;
    engine::Ref<engine::Object> SignoutConfirmScreen;
    engine::Ref<engine::Button> SignoutConfirmButton;
    engine::Ref<engine::Object> DataResetScreen;
    engine::Ref<engine::Button> DataResetButton;
    engine::Ref<online::SupportManager> supportManager;
    engine::Ref<online::SendEmail> sendMail;
};

// The second warning before the cloud data is erased: its yes button erases it.
class SecondWarningDataErase : public engine::Component {
public:
    static void Describe(engine::Fields<SecondWarningDataErase>&) {}

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> yesButton;
    engine::Ref<online::LoginSystemManager> loginSystemManager;
};

}  // namespace shell
