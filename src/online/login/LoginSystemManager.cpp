/*
 * Runs the sign-ins as chains of callbacks: network login, token or code to Firebase, then a read
 * of the device ID that tells whether the account has a cloud copy. Without a copy the local save
 * is uploaded and the main menu opens; with one the caller's callback decides, by restoring the
 * cloud copy or by showing the choice screen. RemoteDiffResolver holds the shared state on running
 * cloud reads, owed choices and whether the copies are in step. Sign-out and deletion undo this
 * state before the logo scene loads. Callbacks that use the component check its life flag first,
 * since a scene change may have destroyed it.
 */
#include "LoginSystemManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameServicesOfOSManager.h"
#include "QuorvexFacebook.h"
#include "RemoteDiffMenu.h"
#include "RemoteDiffResolver.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/links/QuorvexFirebaseDynamicLinks.h"
#include "online/social/FriendListManager.h"
#include "online/storage/IStorageService.h"
#include "shell/menus/MenuSystem.h"
#include "shell/startup/GameLogo.h"

namespace online {

namespace {

using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr const char* kStartButtonEvent = "GameStartButton";
constexpr const char* kStartEvent = "GameStart";

QuorvexFirebaseAuthentication* Authentication() {
    return QuorvexFirebaseAuthentication::instance;
}

// A missing authentication instance counts as no user, so callers may use Authentication() without
// a further check once this is true.
bool HasUser() {
    return Authentication() && Authentication()->HasUserInfo();
}

void LoadScene(const char* scene) {
    engine::Scenes::Load(scene);
}

}  // namespace

ENGINE_TYPE(LoginSystemManager);

void LoginSystemManager::Describe(engine::Fields<LoginSystemManager>& fields) {
    fields("gameLogo", &LoginSystemManager::gameLogo)("LoadingScreen", &LoginSystemManager::LoadingScreen);
    fields.Call("GuestSignIn", &LoginSystemManager::GuestSignIn);
    fields.Call("PlayButtonAction", &LoginSystemManager::PlayButtonAction);
    fields.Call("FacebookButtonAction", &LoginSystemManager::FacebookButtonAction);
    fields.Call("GameServicesOfOSButtonAction", &LoginSystemManager::GameServicesOfOSButtonAction);
    fields.Call("SignOut", &LoginSystemManager::SignOut);
    fields.Call("DeleteUserData", &LoginSystemManager::DeleteUserData);
}

void LoginSystemManager::Awake() {
    if (auto* scene = GetObject().GetScene()) facebook = scene->Root().FindInChildren<QuorvexFacebook>(true);
    commerce::QuorvexPurchaser::OnPurchaseStart.Add(this, &LoginSystemManager::OnPurchaseStart);
    commerce::QuorvexPurchaser::OnPurchaseCompletion.Add(this, &LoginSystemManager::OnPurchaseCompletion);
}

void LoginSystemManager::ShowOverlay(bool shown) {
    if (LoadingScreen) LoadingScreen->SetActive(shown);
}

void LoginSystemManager::PlayButtonAction() {
    AnalyticsBroadcaster::LogCustomEvent(kStartButtonEvent, "Play", 1);
    GuestSignIn();
}

// The end of both login menu sign-ins. Success goes straight to the cloud copy without asking the
// player, unlike the settings' path through AfterSettingsLogin.
void LoginSystemManager::LoginCallback(bool condition, std::string_view item) {
    if (!condition) return ShowOverlay(false);
    AnalyticsBroadcaster::LogCustomEvent(kStartEvent, item, 1);
    CheckAndSaveProviders();
    OnRemoteDataSelected();
}

void LoginSystemManager::FacebookButtonAction() {
    AnalyticsBroadcaster::LogCustomEvent(kStartButtonEvent, "FacebookLogin", 1);
    // Capturing this without a life flag is enough here, because SignInWithFacebook checks its own
    // flag before it calls back.
    SignInWithFacebook([this](bool condition) { LoginCallback(condition, "Facebook"); });
}

void LoginSystemManager::GameServicesOfOSButtonAction() {
    AnalyticsBroadcaster::LogCustomEvent(kStartButtonEvent, "PlayServices", 1);
    SignInWithGameServicesOfOS([this](bool condition) { LoginCallback(condition, "PlayServices"); });
}

void LoginSystemManager::GuestSignIn() {
    if (HasUser()) SignOutLightWeight();
    engine::Log::Info(kGuestLogMessage);
    // This must follow SignOutLightWeight, which clears the login type; the other order would lose
    // the guest entry.
    SaveManager::SetLoginType(std::vector<std::string>{std::string(SaveManager::kGuestLogin)});
    if (gameLogo) gameLogo->StartSceneChange();
}

// Three steps must succeed in turn: the network login, the Firebase authentication and the device
// ID read. A failure in any of them calls back false and ends the chain, and the overlay raised
// here is then left to the caller to hide, except after a failed cloud read, which hides it
// itself.
void LoginSystemManager::SignInWithFacebook(SignInCallback onDeviceIdRetrieved) {
    ShowOverlay(true);
    LoginWithFacebook([this, onDeviceIdRetrieved = std::move(onDeviceIdRetrieved), life = LifeFlag()](bool loggedIn) {
        if (!life->alive) return;
        if (!loggedIn) return onDeviceIdRetrieved(false);
        SendFacebookTokenToFirebase(QuorvexFacebook::GetFacebookAcessToken(),
                                    [this, onDeviceIdRetrieved, life](bool authenticated) {
                                        if (!life->alive) return;
                                        if (!authenticated) return onDeviceIdRetrieved(false);
                                        AfterFirebaseAuthenticate(kFacebookLogin, onDeviceIdRetrieved);
                                    });
    });
}

void LoginSystemManager::LoginWithFacebook(SignInCallback onLoggedIn) {
    if (!facebook) {
        engine::Log::Error("LoginSystemManager: the scene has no QuorvexFacebook");
        return onLoggedIn(false);
    }
    facebook->Login([onLoggedIn = std::move(onLoggedIn)](const FacebookLoginResult&) {
        // The result object is not looked at; the login state asked for afterwards decides, so a
        // cancelled dialog counts as success if a login is still in force.
        onLoggedIn(QuorvexFacebook::HasLoggedIn());
    });
}

void LoginSystemManager::SendFacebookTokenToFirebase(std::string_view tokenString, SignInCallback onSuccess) {
    if (!Authentication()) return onSuccess(false);
    // One handler serves both linking and signing in. It records the network's id with the storage
    // service before reporting success, because the next step already starts reading from that
    // storage. No user means failure, and nothing is recorded.
    auto authenticated = [onSuccess = std::move(onSuccess)](const std::optional<services::AuthUser>& user) {
        if (!user) return onSuccess(false);
        if (SaveManager::HasStorageService())
            SaveManager::GetStorageService().SetFacebookMap(QuorvexFacebook::GetFacebookid());
        onSuccess(true);
    };
    // With a user present the token is linked to that account, which is how the settings add a
    // second provider. Without one the same token signs in.
    if (HasUser())
        Authentication()->LinkWithFacebookAsync(tokenString, authenticated);
    else
        Authentication()->SigninWithFacebook(tokenString, authenticated);
}

void LoginSystemManager::SignInWithGameServicesOfOS(SignInCallback onDeviceIdRetrieved) {
    ShowOverlay(true);
    // The same chain as SignInWithFacebook, but the login step also hands over the auth code,
    // which the next step passes to Firebase.
    LoginWithGameServicesOfOS([this, onDeviceIdRetrieved = std::move(onDeviceIdRetrieved), life = LifeFlag()](
                                  bool loggedIn, const std::string& authCode) {
        if (!life->alive) return;
        engine::Log::Info("LoginSystemManager: Start login to Game Services of OS!");
        if (!loggedIn) return onDeviceIdRetrieved(false);
        engine::Log::Info("LoginSystemManager: Logged in to Game Services of OS!");
        SendAuthCodeToFirebase(authCode, [this, onDeviceIdRetrieved, life](bool authenticated) {
            if (!life->alive) return;
            if (!authenticated) return onDeviceIdRetrieved(false);
            engine::Log::Info("LoginSystemManager: Authentication code is sent to Firebase!");
            AfterFirebaseAuthenticate(kGameServicesLogin, onDeviceIdRetrieved);
        });
    });
}

// Success is the services' own word that the player is authenticated, not the code's text.
void LoginSystemManager::LoginWithGameServicesOfOS(std::function<void(bool, std::string)> onLoggedIn) {
    auto* services = GameServicesOfOSManager::Instance;
    // Without a manager nobody would ever answer, so the failure is reported at once and the
    // caller can take its overlay down.
    if (!services) {
        engine::Log::Error("LoginSystemManager: no GameServicesOfOSManager is running");
        return onLoggedIn(false, {});
    }
    services->SignIn([onLoggedIn = std::move(onLoggedIn)](std::string authCode) {
        const bool authenticated = GameServicesOfOSManager::IsGameServicesAuthenticated();
        engine::Log::Info("LoginSystemManager = GameServicesOfOS sign in completed with result: {}",
                          authenticated ? "True" : "False");
        onLoggedIn(authenticated, std::move(authCode));
    });
}

// This path always signs in; it never links.
void LoginSystemManager::SendAuthCodeToFirebase(std::string_view authCode, SignInCallback onSuccess) {
    if (!Authentication()) return onSuccess(false);
    Authentication()->SigninWithGameServices(
        authCode, [onSuccess = std::move(onSuccess)](const std::optional<services::AuthUser>& user) {
            if (!user) return onSuccess(false);
            // The id is stored for the account just signed in, before success leads on to the
            // device ID read.
            if (SaveManager::HasStorageService())
                SaveManager::GetStorageService().SetGameServicesOfOSMap(GameServicesOfOSManager::LocalUserId());
            onSuccess(true);
        });
}

// The common end of both sign-ins. The callback hears true only when a device ID was found; when
// there is none the flow finishes here with an upload and a scene change, so a caller must not
// count on being called back.
void LoginSystemManager::AfterFirebaseAuthenticate(std::string_view, SignInCallback onDeviceIdRetrieved) {
    if (!SaveManager::HasStorageService()) return onDeviceIdRetrieved(false);
    CreateInviteLink();
    // The providers are saved before the cloud read, so the list is up to date even when that read
    // fails.
    CheckAndSaveProviders();
    RemoteDiffResolver::CloudReadStarted();
    SaveManager::GetStorageService().RetrieveDeviceID([this, onDeviceIdRetrieved = std::move(onDeviceIdRetrieved),
                                                       life = LifeFlag()](const CloudRead<std::string>& read) {
        // The end is reported before the life check, so that each started read is matched by an
        // ended one even if the component is gone by then.
        RemoteDiffResolver::CloudReadEnded(read.Failed());
        if (!life->alive) return;
        if (read.Failed()) {
            engine::Log::Error("LoginSystemManager: the cloud copy could not be read; nothing is uploaded");
            // Clearing this mark lets the comparison of the two copies take place again later,
            // since this one came to no result.
            RemoteDiffResolver::checkedBefore = false;
            ShowOverlay(false);
            return onDeviceIdRetrieved(false);
        }
        // Missing differs from failed: the cloud answered and holds no device ID, so the local
        // save can be uploaded without replacing a known copy.
        if (read.Missing()) {
            engine::Log::Info("LoginSystemManager: Skipping Remote Diff Selection (No device ID found)");
            OnLocalDataSelected();
            if (data::CommonVariables::Instance) data::CommonVariables::Instance->IsFirstLogin = true;
            return LoadScene(kMainMenuScene);
        }
        engine::Log::Info("LoginSystemManager: Device ID found, continue!");
        // The overlay goes before the callback, because the login menu's callback raises it again
        // for the full restore and must not have it hidden afterwards.
        ShowOverlay(false);
        onDeviceIdRetrieved(true);
    });
}

void LoginSystemManager::UnlinkWithFacebook(SignInCallback onFacebookUnlinked) {
    if (!QuorvexFacebook::HasLoggedIn() || !Authentication()) return;
    Authentication()->UnlinkWithFacebookAsync(QuorvexFacebook::GetFacebookAcessToken(),
                                              [this, onFacebookUnlinked = std::move(onFacebookUnlinked),
                                               life = LifeFlag()](const std::optional<services::AuthUser>& user) {
                                                  if (!life->alive) return;
                                                  // The providers change with the unlink; the link window reads them.
                                                  if (user) CheckAndSaveProviders();
                                                  // A null user leaves the saved providers as they
                                                  // were and reports false.
                                                  onFacebookUnlinked(user.has_value());
                                              });
}

void LoginSystemManager::CreateInviteLink() {
    using Quorvex::FirebaseSystems::DynamicLinks::QuorvexFirebaseDynamicLinks;
    auto* links = QuorvexFirebaseDynamicLinks::Instance.Get();
    // The call can decline to start, which is only logged, as the sign-in does not depend on the
    // link. The callback captures nothing and so may outlive this component.
    const bool started = links && links->CreateAndDisplayShortLinkAsync([](std::optional<std::string> link) {
        if (!link) return engine::Log::Info("LoginSystemManager: Short link is null!");
        SaveManager::SetInviteLink(*link);
    });
    if (!started) engine::Log::Info("LoginSystemManager: Short link task is null!");
}

// Rebuilds the saved login types from the backend's identities, one entry each. The social
// network's provider becomes Facebook and any other becomes GameServicesOfOS, so one of each gives
// a list of two, which is what makes the link window offer unlink. If there is no user or no
// provider data, the saved list stays.
void LoginSystemManager::CheckAndSaveProviders() {
    if (!HasUser()) return;
    const auto providers = Authentication()->GetUserProviderDatas();
    if (!providers) return;
    std::vector<std::string> loginTypes;
    for (const auto& identity : *providers)
        loginTypes.emplace_back(identity.provider == services::ProviderOf(services::Network::SocialNetwork)
                                    ? kFacebookLogin
                                    : kGameServicesLogin);
    SaveManager::SetLoginType(loginTypes);
}

// Called once it is settled which copy counts. It marks the copies as in step and the choice as
// made, then uploads and starts the periodic check; calling it earlier could put an undecided
// local save over the cloud copy.
void LoginSystemManager::Upload() {
    RemoteDiffResolver::userDataSynchroned = true;
    RemoteDiffResolver::SetChoiceOwed(false);
    SaveManager::UploadUserData();
    SaveManager::StartRemoteTimeChecker();
}

void LoginSystemManager::OnLocalDataSelected() {
    Upload();
}

// Takes the cloud copy and ends in the main menu on each path, even when the read fails or there
// is no storage service, so callers need not load a scene themselves.
void LoginSystemManager::OnRemoteDataSelected() {
    ShowOverlay(true);
    if (!SaveManager::HasStorageService()) {
        engine::Log::Error("LoginSystemManager: Does not have storage service yet!");
        return LoadScene(kMainMenuScene);
    }
    RemoteDiffResolver::CloudReadStarted();
    SaveManager::GetStorageService().RetrieveUserData(
        [this, life = LifeFlag()](CloudRead<std::unique_ptr<IStorageData>> read) {
            RemoteDiffResolver::CloudReadEnded(read.Failed());
            if (read.Failed()) {
                // Neither copy is touched; the main menu compares again once it starts.
                engine::Log::Error("LoginSystemManager: the cloud copy could not be read; nothing is changed");
                RemoteDiffResolver::checkedBefore = false;
                // Only the overlay needs a living component. Loading the scene, restoring and
                // uploading use no member, so they go ahead even if this object was destroyed
                // during the read.
                if (life->alive) ShowOverlay(false);
                return LoadScene(kMainMenuScene);
            }
            // A record that is missing, but not failed, leaves the local save in place, and the
            // upload below then makes it the cloud copy. After a restore the same upload runs with
            // the restored save.
            if (read.Found())
                RestoreFromCloud(**read.value);
            else
                engine::Log::Info("LoginSystemManager: User data is missing or failed!");
            Upload();
            LoadScene(kMainMenuScene);
        });
}

void LoginSystemManager::RestoreFromCloud(const IStorageData& record) {
    // The override comes first because the star total below is read from the profile it has just
    // replaced.
    SaveManager::OverrideUserData(record);
    // A map's unlock animation counts as played once the restored stars have reached it.
    const int totalStars = SaveManager::GetProfileInfo().value_or(data::ProfileInfo{}).TotalStars;
    // Map ids run from 1 up to and including kTotalMapCount. With 30 restored stars a map that
    // needs 30 is marked as played, while one that needs 31 is not and keeps its animation for
    // later.
    if (auto* requirements = data::MapRequirementsInfo::Instance())
        for (int map = 1; map <= data::MapId::kTotalMapCount; ++map)
            if (requirements->GetStarByMapID(map) <= totalStars) SaveManager::SetUnlockedAnimationPlayed(map);
    SaveManager::SetTutorialDone(true);
    SaveManager::SetFirstOpen(true);
    engine::Log::Info("LoginSystemManager: Retrieve from remote has succeeded.");
    // This read may finish after the upload and the scene change; its callback touches only static
    // state, so it needs no life flag.
    SaveManager::GetStorageService().RetrieveLeaderboardEntry([](CloudRead<LeaderboardEntry> entry) {
        if (!entry.Found()) return;
        SaveManager::ResetEarnCoin();
        // The value goes in negated after the reset: an entry with 120 is passed on as -120.
        // Without an entry neither call is made.
        SaveManager::SetEarnCoins(-entry.value->earnCoin);
    });
    if (data::CommonVariables::Instance) data::CommonVariables::Instance->ResetCommonVariables();
}

// Leaves the account but keeps the local progress and the current scene, which is what GuestSignIn
// needs. ResetAfterSignOut adds the rest.
void LoginSystemManager::SignOutLightWeight() {
    if (Authentication()) Authentication()->SignOut();
    QuorvexFacebook::SignOut();
    GameServicesOfOSManager::SignOut();
    FriendListManager::checkedBefore = false;
    SaveManager::SetLoginType(std::nullopt);
    // The next account's copy is unknown: nothing may be uploaded over it before its comparison.
    RemoteDiffResolver::Forget();
    // The storage service is set up again last, when all three logins have ended and the login
    // type is cleared.
    SaveManager::InitStorageService();
}

// The account is left before the progress is cleared, so the emptied save is never paired with the
// old login. The logo scene loads last, after the shared data has been reset.
void LoginSystemManager::ResetAfterSignOut() {
    SignOutLightWeight();
    SaveManager::ResetUserProgress();
    if (data::CommonVariables::Instance) data::CommonVariables::Instance->ResetCommonVariables();
    if (auto* common = data::CommonDataManager::Instance.Get()) common->ResetTheDataManager();
    LoadScene(kGameLogoScene);
}

// The upload takes the account it was started for with it, even though the sign-out follows at once.
void LoginSystemManager::SignOut() {
    SaveManager::TryToUpload();
    ResetAfterSignOut();
}

void LoginSystemManager::DeleteUserData() {
    ShowOverlay(true);
    if (!SaveManager::HasStorageService()) return ShowOverlay(false);
    SaveManager::GetStorageService().DeleteUserData([this, life = LifeFlag()](bool deleted) {
        if (!life->alive) return;
        // Local progress is cleared only once the cloud has confirmed the deletion; on failure the
        // player stays signed in with the save intact.
        if (!deleted) return ShowOverlay(false);
        ResetAfterSignOut();
    });
}

void LoginSystemManager::ShowRemoteDiff(const std::array<int, 4>& summary, shell::MenuSystem* menus) {
    // The cast gives null both for a missing screen and for one of another type, and either ends
    // here before a choice is recorded as owed.
    auto* screen = menus ? dynamic_cast<RemoteDiffMenu*>(menus->GetScreen(RemoteDiffResolver::kChoiceScreen)) : nullptr;
    if (!screen) {
        engine::Log::Error("LoginSystemManager: the scene has no \"RemoteDiff\" screen");
        return;
    }
    // Marked only once the screen is known to exist, since Upload, reached through either button,
    // is what clears the mark.
    RemoteDiffResolver::SetChoiceOwed(true);
    screen->Reset();
    screen->OnLocalSelected.Add(
        [this] {
            OnLocalDataSelected();
            LoadScene(kMainMenuScene);
        },
        LifeFlag());
    // No scene is loaded here, as OnRemoteDataSelected does that itself after its read; the local
    // choice has to do it in its own handler.
    screen->OnRemoteSelected.Add([this] { OnRemoteDataSelected(); }, LifeFlag());
    screen->SetSummary(summary);
    menus->ShowScreen(screen, shell::MenuSystem::kDefaultFade, nullptr);
}

void LoginSystemManager::AfterSettingsLogin(bool condition) {
    if (!condition) return ShowOverlay(false);
    if (!SaveManager::HasStorageService()) return ShowOverlay(false);
    auto& storage = SaveManager::GetStorageService();
    // The menus are looked up only when the answer arrives, after the life check, because
    // GetObject needs this component to be alive.
    storage.RetrieveSummary(storage.GetUserID(), [this, life = LifeFlag()](CloudRead<Summary> read) {
        if (!life->alive) return;
        ShowRemoteDiff(read.value.value_or(Summary{}), GetObject().FindInParents<shell::MenuSystem>());
    });
}

void LoginSystemManager::OnPurchaseStart(const std::string&) {
    ShowOverlay(true);
    // The old timer must stop before a new one starts: with purchases at 0 and 6 seconds, the
    // first timer would hide the overlay at 10, while the second purchase should keep it until 16.
    StopRoutine(overlayTimer);
    overlayTimer = StartRoutine(DeactivateLoadingScreen());
}

void LoginSystemManager::OnPurchaseCompletion(const std::string&, bool) {
    // Stopping the timer keeps it from later hiding an overlay that a sign-in or another step has
    // raised in the meantime.
    StopRoutine(overlayTimer);
    ShowOverlay(false);
}

engine::Routine LoginSystemManager::DeactivateLoadingScreen() {
    co_await engine::Seconds(kPurchaseOverlaySeconds);
    ShowOverlay(false);
}

}  // namespace online
