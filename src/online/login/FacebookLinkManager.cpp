/*
 * Decides whether a settings window offers linking or unlinking, from the saved login types and
 * the user known to the Firebase authentication. Both button actions go to LoginSystemManager,
 * whose callbacks lead back to InitLinkWindow so that the window shows the new state. Two small
 * components set the visibility of sign-in buttons once, in Awake.
 */
#include "FacebookLinkManager.h"

#include <algorithm>

#include "LoginSystemManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"

namespace online {

ENGINE_TYPE(FacebookLinkManager);
ENGINE_TYPE(FacebookButtonEnabler);
ENGINE_TYPE(GameServicesOSButtonEnabler);

void FacebookLinkManager::Describe(engine::Fields<FacebookLinkManager>& fields) {
    fields("unlinkParent", &FacebookLinkManager::unlinkParent)("linkParent", &FacebookLinkManager::linkParent);
    fields.Call("LinkWithFacebook", &FacebookLinkManager::LinkWithFacebook);
    fields.Call("UnlinkWithFacebook", &FacebookLinkManager::UnlinkWithFacebook);
}

void FacebookLinkManager::Awake() {
    loginSystemManager = GetObject().FindInParents<LoginSystemManager>();
    // The search from the scene's root covers a window placed outside the manager's hierarchy. If
    // it fails too, the two button actions do nothing.
    if (!loginSystemManager)
        if (auto* scene = GetObject().GetScene())
            loginSystemManager = scene->Root().FindInChildren<LoginSystemManager>(true);
}

void FacebookLinkManager::OnEnable() {
    InitLinkWindow();
}

void FacebookLinkManager::InitLinkWindow() {
    const auto loginTypes = data::SaveManager::GetLoginType().value_or(std::vector<std::string>{});
    const bool hasFacebook = std::ranges::find(loginTypes, LoginSystemManager::kFacebookLogin) != loginTypes.end();
    auto* authentication = QuorvexFirebaseAuthentication::instance;
    const bool signedIn = authentication && authentication->HasUserInfo();
    // Saved types of Facebook and GameServicesOfOS show unlink, Facebook alone hides it, so the
    // last provider cannot be unlinked from here.
    if (unlinkParent) unlinkParent->SetActive(data::SaveManager::HasSignedIn() && loginTypes.size() > 1);
    if (linkParent) linkParent->SetActive(!(signedIn && hasFacebook));
}

void FacebookLinkManager::LinkWithFacebook() {
    if (!loginSystemManager) return;
    loginSystemManager->SignInWithFacebook([this, life = LifeFlag()](bool condition) {
        if (!life->alive) return;
        AfterLogin(condition);
        // A successful sign-in has saved its providers before this callback, so reading them again
        // is enough.
        InitLinkWindow();
    });
}

void FacebookLinkManager::AfterLogin(bool condition) {
    if (loginSystemManager) loginSystemManager->AfterSettingsLogin(condition);
}

void FacebookLinkManager::UnlinkWithFacebook() {
    if (!loginSystemManager) return;
    loginSystemManager->UnlinkWithFacebook([this, life = LifeFlag()](bool) {
        if (life->alive) InitLinkWindow();
    });
}

void FacebookButtonEnabler::Awake() {
    if (FacebookParent) FacebookParent->SetActive(false);
}

void GameServicesOSButtonEnabler::Awake() {
    if (GooglePlayServicesParent) GooglePlayServicesParent->SetActive(true);
    if (GameCenterParent) GameCenterParent->SetActive(false);
}

}  // namespace online
