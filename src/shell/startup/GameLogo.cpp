/*
 * Leads the player from the logo to the next scene as a chain in which each step starts the
 * following one: fade in, consent, authentication, fade out, load. The chain pauses where the
 * player must act, at the terms or at the login menu, and goes on through the methods Describe
 * exposes by name or through the login manager. Awake has to run first, because it hides both
 * panels and initialises the save that the later steps read.
 */
#include "GameLogo.h"

#include <algorithm>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/login/GameServicesOfOSManager.h"
#include "online/login/LoginSystemManager.h"
#include "online/login/QuorvexFacebook.h"
#include "online/storage/IStorageService.h"
#include "shell/developer/Cheater.h"

namespace shell {

namespace {

using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Missing login types count as not being a guest; otherwise one guest entry among several is
// enough.
bool SavedAsGuest() {
    const auto loginTypes = SaveManager::GetLoginType();
    return loginTypes && std::ranges::find(*loginTypes, SaveManager::kGuestLogin) != loginTypes->end();
}

}  // namespace

ENGINE_TYPE(GameLogo);

void GameLogo::Describe(engine::Fields<GameLogo>& fields) {
    fields("loading", &GameLogo::loading)("termsPopUp", &GameLogo::termsPopUp)("loginMenu", &GameLogo::loginMenu)(
        "faderImage", &GameLogo::faderImage);
    fields.Call("ApproveTerms", &GameLogo::ApproveTerms);
    fields.Call("StartSceneChange", &GameLogo::StartSceneChange);
}

bool GameLogo::DemoMode() {
    // The instance is read only once IsActive is true, so whatever sets IsActive must have the
    // instance in place.
    return Cheater::IsActive && Cheater::Instance->CheaterOptions.EnableDemoMode;
}

const char* GameLogo::NextScene() {
    // Without a CommonVariables instance the open does not count as the first, so the main menu is
    // chosen.
    const bool firstOpen = data::CommonVariables::Instance && data::CommonVariables::Instance->IsFirstOpen;
    const bool storyAllowed = !Cheater::IsActive || Cheater::Instance->CheaterOptions.EnableStory;
    return firstOpen && storyAllowed ? kStoryScene : kMainMenuScene;
}

void GameLogo::Awake() {
    if (auto* scene = GetObject().GetScene())
        loginSystemManager = scene->Root().FindInChildren<online::LoginSystemManager>(true);
    SetActive(termsPopUp, false);
    SetActive(loginMenu, false);
    if (faderImage) fadeColor = faderImage->color;
    // Start writes the version into the save, so the save must be ready by the end of Awake; one
    // that is already initialised is left alone.
    if (!SaveManager::HasInitialized()) SaveManager::Init();
}

void GameLogo::Start() {
    SaveManager::UpdateVersion();
    StartRoutine(FadeIn());
}

engine::Routine GameLogo::FadeIn() {
    co_await engine::NextFrame();
    // With no image there is no tween whose completion could carry the chain on, so the consent
    // check is called directly.
    if (!faderImage) co_return CheckConsent();
    engine::TweenAlpha(*faderImage, 0, kFadeSeconds, engine::Ease::Linear).OnComplete([this] { CheckConsent(); });
}

void GameLogo::CheckConsent() {
    // Demo mode passes the terms without storing an approval, so a later normal start still asks
    // for it.
    if (DemoMode() || SaveManager::GetTermsApprove()) return StartAuthentication();
    AnalyticsBroadcaster::LogCustomEvent("Popup_Activated", kTermsItem, 1);
    SetActive(termsPopUp, true);
}

void GameLogo::ApproveTerms() {
    AnalyticsBroadcaster::LogCustomEvent("Approved", kTermsItem, 1);
    SetActive(termsPopUp, false);
    // Stored before authentication begins, so the approval does not depend on how the sign-in
    // ends.
    SaveManager::SetTermsApprove(true);
    StartAuthentication();
}

// A signed-in player whose backend is not ready within the fade goes on as a guest; one whose
// sign-in is gone meets the login menu.
void GameLogo::StartAuthentication() {
    if (DemoMode()) return GuestSignIn();
    // Tested before the backend, so a saved guest gets through even when Firebase is not
    // initialised.
    if (SavedAsGuest()) return StartSceneChange();
    auto* authentication = online::QuorvexFirebaseAuthentication::instance;
    if (!online::QuorvexFirebaseAuthentication::isInitialized || !authentication) return GuestSignIn();
    // Both sides must agree: a backend user without a signed-in save, or the reverse, is signed
    // out and sent to the menu. The chain stops here until StartSceneChange is called from
    // elsewhere.
    if (!authentication->HasUserInfo() || !SaveManager::HasSignedIn()) {
        if (loginSystemManager) loginSystemManager->SignOutLightWeight();
        SetActive(loginMenu, true);
        return;
    }
    if (SaveManager::HasStorageService()) {
        // Facebook is asked first, so a player signed in to both has only the Facebook id mapped
        // here.
        if (online::QuorvexFacebook::HasLoggedIn())
            SaveManager::GetStorageService().SetFacebookMap(online::QuorvexFacebook::GetFacebookid());
        else if (online::GameServicesOfOSManager::IsGameServicesAuthenticated())
            SaveManager::GetStorageService().SetGameServicesOfOSMap(online::GameServicesOfOSManager::LocalUserId());
    }
    StartSceneChange();
}

void GameLogo::GuestSignIn() {
    if (loginSystemManager) return loginSystemManager->GuestSignIn();
    engine::Log::Error("GameLogo: the scene has no LoginSystemManager");
}

void GameLogo::StartSceneChange() {
    SetActive(loginMenu, false);
    SetActive(loading, true);
    if (faderImage) fadeColor = faderImage->color;
    StartRoutine(FadeOut());
}

engine::Routine GameLogo::FadeOut() {
    co_await engine::Seconds(kWaitBeforeFadeOut);
    // The scene is chosen at the moment of loading, not when the fade begins. With the image
    // present that is about 1.5 seconds after StartSceneChange: a wait of 0.5 and a fade of 1.
    if (!faderImage) co_return engine::Scenes::Load(NextScene());
    engine::TweenAlpha(*faderImage, 1, kFadeSeconds, engine::Ease::Linear).OnComplete([] {
        engine::Scenes::Load(NextScene());
    });
}

}  // namespace shell
