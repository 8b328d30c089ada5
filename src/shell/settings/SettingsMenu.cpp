/*
 * Runs the settings popup's account panel and the final step of erasing the player's data. Each
 * time the popup shows, the login state decides between the sign-in and sign-out groups and
 * whether support is visible. The account actions themselves are handed to the login manager,
 * which both components look up in Awake and test before use. Volumes pass through here only on
 * closing, when the controller is told to save them.
 */
#include "SettingsMenu.h"

#include "SettingsController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/links/Support.h"
#include "online/login/LoginSystemManager.h"
#include "shell/sound/SoundManagerWwise.h"

namespace shell {

ENGINE_TYPE(SettingsMenu);
ENGINE_TYPE(SecondWarningDataErase);

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Prefers a login manager above the caller and searches the whole scene only if there is none;
// null when the object has no scene or the scene holds none.
online::LoginSystemManager* FindLoginSystem(engine::Object& from) {
    if (auto* found = from.FindInParents<online::LoginSystemManager>()) return found;
    auto* scene = from.GetScene();
    return scene ? scene->Root().FindInChildren<online::LoginSystemManager>(true) : nullptr;
}

}  // namespace

void SettingsMenu::Describe(engine::Fields<SettingsMenu>& fields) {
    fields.Inherit<PopUpMenu>();
    fields("rightPanel", &SettingsMenu::rightPanel)("SignInParent", &SettingsMenu::SignInParent)(
        "SignOutParent", &SettingsMenu::SignOutParent)("SignoutConfirmScreen", &SettingsMenu::SignoutConfirmScreen)(
        "SignoutConfirmButton", &SettingsMenu::SignoutConfirmButton)("DataResetScreen", &SettingsMenu::DataResetScreen)(
        "DataResetButton", &SettingsMenu::DataResetButton)("supportManager", &SettingsMenu::supportManager)(
        "sendMail", &SettingsMenu::sendMail);
    fields.Call("SignInWithFacebook", &SettingsMenu::SignInWithFacebook);
    fields.Call("SignInWithGameServicesOfOS", &SettingsMenu::SignInWithGameServicesOfOS);
    fields.Call("SignOut", &SettingsMenu::SignOut);
}

void SettingsMenu::Awake() {
    PopUpMenu::Awake();
    // The search starts at the parent because the controller sits above the popup.
    if (auto* parent = GetObject().Parent()) settingsController = parent->FindInParents<SettingsController>();
    loginSystemManager = FindLoginSystem(GetObject());
    // The button only opens the warning screen; the erasing waits for the yes button of
    // SecondWarningDataErase. LifeFlag ties the handler to this component, since it captures this.
    if (DataResetButton) DataResetButton->onClick.AddListener([this] { SetActive(DataResetScreen, true); }, LifeFlag());
}

void SettingsMenu::OnShow() {
    InitFacebookButton();
    SetActive(SignoutConfirmScreen, false);
}

void SettingsMenu::InitFacebookButton() {
    auto* authentication = online::QuorvexFirebaseAuthentication::instance;
    // A missing authentication instance counts as signed out, so the sign-in group is shown.
    const bool signedIn = authentication && authentication->HasUserInfo();
    SetActive(rightPanel, true);
    SetActive(SignInParent, !signedIn);
    SetActive(SignOutParent, signedIn);
    ShowAndHideSupport(signedIn);
}

void SettingsMenu::ShowAndHideSupport(bool condition) {
    if (!supportManager) return;
    supportManager->GetObject().SetActive(condition);
    // For a guest the panel is hidden and the old id text stays in it; the next signed-in call
    // overwrites it.
    if (!condition) return;
    const auto* authentication = online::QuorvexFirebaseAuthentication::instance;
    const auto user = authentication ? authentication->GetUserInfo() : std::nullopt;
    // If no user record is available, an empty id goes to both the mail and the label, replacing
    // an earlier player's id.
    const std::string id = user ? user->uid : std::string();
    if (sendMail) sendMail->SetFirebaseID(id);
    if (auto* text = supportManager->UserIDText()) text->SetText(id);
}

void SettingsMenu::SignInWithFacebook() {
    if (!loginSystemManager) return;
    // The callback holds its own reference to the login manager instead of this menu, so the
    // result can be handled after the popup is gone.
    loginSystemManager->SignInWithFacebook([login = loginSystemManager](bool condition) {
        if (login) login->AfterSettingsLogin(condition);
    });
}

void SettingsMenu::SignInWithGameServicesOfOS() {
    if (!loginSystemManager) return;
    loginSystemManager->SignInWithGameServicesOfOS([login = loginSystemManager](bool condition) {
        if (login) login->AfterSettingsLogin(condition);
    });
}

void SettingsMenu::SignOut() {
    if (auto* sound = SoundManagerWwise::Instance.Get()) sound->PlayEvent(SoundManagerWwise::ui_button_pressed);
    SetActive(SignoutConfirmScreen, true);
    if (!SignoutConfirmButton) return;
    // SignOut adds a handler at each press; without this clearing, opening the confirmation twice
    // would make one confirm click sign out twice. It also drops handlers added elsewhere.
    SignoutConfirmButton->onClick.RemoveAllListeners();
    SignoutConfirmButton->onClick.AddListener([login = loginSystemManager] {
        if (login) login->SignOut();
    });
}

void SettingsMenu::OnDisable() {
    // Closing before the controller's Start has run would otherwise overwrite the saved volumes
    // with its initial zeros.
    if (settingsController && settingsController->Instantiated()) settingsController->SaveSliderSettings();
}

void SecondWarningDataErase::Awake() {
    // The path is relative to this object; without the button no handler is added and nothing can
    // be erased from here.
    if (auto* yes = GetObject().Find("Window/YesButton")) yesButton = yes->Get<engine::Button>();
    loginSystemManager = FindLoginSystem(GetObject());
    if (yesButton)
        yesButton->onClick.AddListener(
            [this] {
                if (loginSystemManager) loginSystemManager->DeleteUserData();
            },
            LifeFlag());
}

}  // namespace shell
