#pragma once
// Every sign-in, sign-out and choice of save copy: the login menu, the settings' account
// buttons, the link window and the save resolver all go through it.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace shell {
class GameLogo;
class MenuSystem;
}  // namespace shell

namespace online {

class IStorageData;
class QuorvexFacebook;

// A player is a guest or signed in with the social network or the game services. After a
// sign-in the local save and the cloud copy are brought into step before the periodic upload may
// run: from the login menu the cloud copy, when there is one, replaces the local save; from the
// settings the player chooses. A cloud read that fails never lets the local save replace the
// cloud copy: the flow stops, the overlay goes and the player plays on.
class LoginSystemManager : public engine::Component {
public:
    using SignInCallback = std::function<void(bool)>;

    static constexpr const char* kGuestLogMessage = "LoginSystemManager: Logging in as a guest!";
    static constexpr const char* kFacebookLogin = "Facebook";
    static constexpr const char* kGameServicesLogin = "GameServicesOfOS";
    static constexpr const char* kMainMenuScene = "MainMenu";
    static constexpr const char* kGameLogoScene = "GameLogo";
    static constexpr float kPurchaseOverlaySeconds = 10;

    engine::Ref<shell::GameLogo> gameLogo;
    engine::Ref<engine::Object> LoadingScreen;

    static void Describe(engine::Fields<LoginSystemManager>& fields);

    // The login menu's buttons.
    void PlayButtonAction();
    void FacebookButtonAction();
    void GameServicesOfOSButtonAction();

    // The callback gets true when the player is signed in and the cloud holds a copy; false when
    // a login, the authentication, the store or the cloud read failed. With no cloud copy the
    // flow takes the local save as the cloud copy and opens the main menu without calling back.
    void SignInWithFacebook(SignInCallback onDeviceIdRetrieved);
    void SignInWithGameServicesOfOS(SignInCallback onDeviceIdRetrieved);
    // Calls back true when the backend returned the user; nothing when not logged in.
    void UnlinkWithFacebook(SignInCallback onFacebookUnlinked);
    void GuestSignIn();
    void SignOutLightWeight();
    void SignOut();
    void DeleteUserData();
    void OnLocalDataSelected();
    void OnRemoteDataSelected();
    void CheckAndSaveProviders();

    // The choice screen of this scene's menus with the cloud summary: local keeps this save and
    // reopens the main menu, cloud takes the cloud copy.
    void ShowRemoteDiff(const std::array<int, 4>& summary, shell::MenuSystem* menus);
    // A settings sign-in's end: on success, the choice between the copies.
    void AfterSettingsLogin(bool condition);

    // The purchase overlay: shown while a purchase runs, for at most kPurchaseOverlaySeconds.
    void OnPurchaseStart(const std::string& productName);
    void OnPurchaseCompletion(const std::string& productName, bool condition);

    void ShowOverlay(bool shown);

protected:
    void Awake() override;

    // The steps of the two sign-ins: the network's login, then its token or code to the backend,
    // which links it to the user signed in or signs in with it.
    void LoginWithFacebook(SignInCallback onLoggedIn);
    void LoginWithGameServicesOfOS(std::function<void(bool, std::string)> onLoggedIn);
    void SendFacebookTokenToFirebase(std::string_view tokenString, SignInCallback onSuccess);
    void SendAuthCodeToFirebase(std::string_view authCode, SignInCallback onSuccess);

private:
    void AfterFirebaseAuthenticate(std::string_view loginType, SignInCallback onDeviceIdRetrieved);
    // Asks for the player's invitation link and saves it when it comes.
    void CreateInviteLink();
    void LoginCallback(bool condition, std::string_view item);
    static void RestoreFromCloud(const IStorageData& record);
    void ResetAfterSignOut();
    static void Upload();
    engine::Routine DeactivateLoadingScreen();

    engine::Ref<QuorvexFacebook> facebook;
    engine::RoutineHandle overlayTimer;
};

}  // namespace online
