#pragma once
// The persistent door to the backend's authentication: sign-in with a network's token, linking
// and unlinking, the signed-in user and sign-out.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "services/AccountServices.h"

namespace online {

// Takes the authentication client once the backend's dependency check reports it usable (tried
// again after each scene load until then), and keeps its first instance across scene loads.
// Every sign-in, link and unlink calls back exactly once, with the user or none; tokens and
// codes are never logged.
class QuorvexFirebaseAuthentication : public engine::Component {
public:
    using SignInCallback = std::function<void(std::optional<services::AuthUser>)>;
    using TokenCallback = std::function<void(std::string token)>;
    using DoneCallback = std::function<void(bool succeeded)>;

    static inline QuorvexFirebaseAuthentication* instance = nullptr;
    static inline bool isInitialized = false;

    static QuorvexFirebaseAuthentication* GetInstance() { return instance; }
    static bool HasInitialized() { return isInitialized; }

    bool HasUserInfo() const;
    std::optional<services::AuthUser> GetUserInfo() const;
    // The user's providers, in the order they were added; none without a user.
    std::optional<std::vector<services::Identity>> GetUserProviderDatas() const;

    void SigninWithFacebook(std::string_view accessToken, const SignInCallback& signInCallback);
    void SigninWithGameServices(std::string_view authCode, const SignInCallback& signInCallback);
    // No game-center network exists on this platform: the credential is never received.
    void SigninWithGameCenter(std::string_view authCode, const SignInCallback& signInCallback);
    void LinkWithFacebookAsync(std::string_view accessToken, const SignInCallback& linkCallback);
    void UnlinkWithFacebookAsync(std::string_view accessToken, SignInCallback unlinkCallback);
    void SignOut();

    // Other kinds of sign-in and account upkeep, which the game itself does not offer. Each logs
    // its attempt and outcome and calls back once; passwords and tokens are never logged.
    // A new e-mail user, signed in, named after the address's local part.
    void CreateUserWithEmailAsync(std::string_view email, std::string_view password, SignInCallback callback);
    void SigninWithEmailAsync(std::string_view email, std::string_view password, SignInCallback callback);
    void SigninAnonymouslyAsync(SignInCallback callback);
    void LinkWithEmailCredentialAsync(std::string_view email, std::string_view password, SignInCallback callback);
    void ReauthenticateAsync(std::string_view email, std::string_view password, SignInCallback callback);
    void ReloadUser();
    void UpdateUserProfileAsync(std::string_view newDisplayName);
    // The current user's ID token, or an empty text.
    void GetUserToken(TokenCallback tokenCallback);
    void UnlinkEmailAsync(std::string_view email, std::string_view password, SignInCallback callback);
    void DeleteUserAsync(DoneCallback callback);
    void SendPasswordResetEmail(std::string_view email);

    static void Describe(engine::Fields<QuorvexFirebaseAuthentication>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    void TakeClient();
    void SignInWithCredential(services::Network network, std::string_view token, std::string_view logName,
                              const SignInCallback& callback);
    // Logs how a task ended under the operation's name, with the backend's reason of a fault.
    static void LogTask(services::TaskOutcome outcome, std::string_view operation,
                        services::AuthError error = services::AuthError::None);
    // The answer of an account task: logged under the operation's name, the user on success.
    static services::AuthService::Answered Logged(std::string operation, SignInCallback callback);

    services::AuthService* auth = nullptr;
    int sceneLoaded = 0;
};

}  // namespace online
