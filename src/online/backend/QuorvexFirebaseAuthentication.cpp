/*
 * Keeps one component alive across scene loads to hold the authentication client, and turns
 * account requests into calls on it. Start claims the static instance and asks the dependency
 * checker; an Available answer leads to TakeClient, which fills auth and sets isInitialized, and
 * later scene loads repeat the check until that has happened. Requests that talk to the service
 * first test either auth or HasUserInfo, and where they take a callback a failed test is answered
 * inside the call itself. Otherwise the answer comes through the service's reply, which is logged
 * and passes a user on only after success.
 */
#include "QuorvexFirebaseAuthentication.h"

#include "QuorvexFirebaseDependencyChecker.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace online {

namespace {

using services::Network;
using services::TaskOutcome;

}  // namespace

ENGINE_TYPE(QuorvexFirebaseAuthentication);

// The first instance to start wins. A later one destroys its own object and returns before it
// subscribes or touches the static state, so the running instance keeps its client.
void QuorvexFirebaseAuthentication::Start() {
    if (instance && instance != this) {
        engine::Destroy(GetObject());
        return;
    }
    instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    // The handler stays subscribed after the client is taken and then does nothing, because
    // isInitialized is set. The returned handle is kept so that OnDestroy can remove exactly this
    // subscription.
    sceneLoaded = engine::Scenes::OnLoaded.Add(
        [this](engine::Scene&) {
            if (!isInitialized) Initialize();
        },
        LifeFlag());
    Initialize();
}

// A duplicate rejected in Start also ends up here, and the first test stops it from clearing the
// state of the real instance. When the real one goes, the static fields are reset with it, so that
// a later instance can claim the place and initialize again.
void QuorvexFirebaseAuthentication::OnDestroy() {
    if (instance != this) return;
    engine::Scenes::OnLoaded.Remove(sceneLoaded);
    instance = nullptr;
    isInitialized = false;
    auth = nullptr;
}

// Does nothing without a checker, and only logs when the status is not Available. In both cases
// isInitialized stays false, which is what makes the next scene load try again.
void QuorvexFirebaseAuthentication::Initialize() {
    auto* checker = QuorvexFirebaseDependencyChecker::Instance();
    if (!checker) return;
    checker->CheckAndFixDependenciesAsync(
        [this](services::DependencyStatus status) {
            if (status == services::DependencyStatus::Available) return TakeClient();
            engine::Log::Error("QuorvexFirebaseAuthentication - Could not resolve all Firebase dependencies: {}",
                               services::NameOf(status));
        },
        false, LifeFlag());
}

// Checks started by Start and by a scene load can both report Available; the second finds
// isInitialized set and leaves the client alone. A null client returns before the flag is set, so
// the flag is never true here without a client.
void QuorvexFirebaseAuthentication::TakeClient() {
    if (isInitialized) return;
    auth = services::AuthService::Get();
    if (!auth) return;
    isInitialized = true;
    if (auto user = auth->CurrentUser()) engine::Log::Info("QuorvexFirebaseAuthentication - Signed in {}", user->uid);
}

// True implies that auth is not null. The methods below that return early on a false answer rely
// on this and use auth without testing it again.
bool QuorvexFirebaseAuthentication::HasUserInfo() const {
    return auth && auth->CurrentUser().has_value();
}

// Logs an error when there is no client or no user; HasUserInfo asks the same question silently.
std::optional<services::AuthUser> QuorvexFirebaseAuthentication::GetUserInfo() const {
    auto user = auth ? auth->CurrentUser() : std::nullopt;
    if (!user) engine::Log::Error("QuorvexFirebaseAuthentication - Not signed in, unable to get info.");
    return user;
}

// None means no client or no user, while an empty list means a user without identities. The list
// is a copy, so changing it does not affect the user.
std::optional<std::vector<services::Identity>> QuorvexFirebaseAuthentication::GetUserProviderDatas() const {
    auto user = auth ? auth->CurrentUser() : std::nullopt;
    if (!user) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Not signed in, unable to get providers data.");
        return std::nullopt;
    }
    return user->identities;
}

// A cancel is logged as information, not as an error. A fault logs the error first and adds the
// service's reason only when one was given; callers that have no reason to pass leave the default
// None.
void QuorvexFirebaseAuthentication::LogTask(TaskOutcome outcome, std::string_view operation,
                                            services::AuthError error) {
    switch (outcome) {
        case TaskOutcome::Canceled: return engine::Log::Info("QuorvexFirebaseAuthentication - {} canceled.", operation);
        case TaskOutcome::Faulted:
            engine::Log::Error("QuorvexFirebaseAuthentication - {} encounted an error.", operation);
            if (error != services::AuthError::None) engine::Log::Info("AuthError.{}: ", services::NameOf(error));
            return;
        case TaskOutcome::Completed:
            return engine::Log::Info("QuorvexFirebaseAuthentication - {} completed", operation);
    }
}

// Wraps a callback into the form the service answers with. The operation name and the callback are
// moved into the closure, since the answer may come after the caller has returned.
services::AuthService::Answered QuorvexFirebaseAuthentication::Logged(std::string operation, SignInCallback callback) {
    return [operation = std::move(operation), callback = std::move(callback)](
               TaskOutcome outcome, std::optional<services::AuthUser> user, services::AuthError error) {
        LogTask(outcome, operation, error);
        // An empty callback is allowed, which lets calls without a listener pass nullptr. The
        // outcome alone decides: a canceled or faulted task gives none even if a user came with
        // it.
        if (callback) callback(outcome == TaskOutcome::Completed ? std::move(user) : std::nullopt);
    };
}

// Shared by the Facebook and game-services sign-ins. It needs the client but no signed-in user,
// and logName is used only in log lines.
void QuorvexFirebaseAuthentication::SignInWithCredential(Network network, std::string_view token,
                                                         std::string_view logName, const SignInCallback& callback) {
    if (!auth) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Authentication instance is not initialized!");
        return callback(std::nullopt);
    }
    try {
        // The closure holds its own copies of logName and callback, because both arrive as a view
        // and a reference that may be gone by the time of the reply. Success needs a completed
        // task and a user: "Facebook" is then logged as "FacebookSignIn", while a cancel, a fault
        // or a missing user all take the failure path.
        auth->SignIn(
            network, token,
            [logName = std::string(logName), callback](TaskOutcome outcome, std::optional<services::AuthUser> user) {
                if (outcome == TaskOutcome::Completed && user) {
                    LogTask(outcome, logName + "SignIn");
                    return callback(std::move(user));
                }
                engine::Log::Error("QuorvexFirebaseAuthentication - Sign in with {} has failed!", logName);
                callback(std::nullopt);
            });
    } catch (const std::exception& error) {
        engine::Log::Error("Exception on signing, unable to sign in with {} credential to user. {}", logName,
                           error.what());
        callback(std::nullopt);
    }
}

void QuorvexFirebaseAuthentication::SigninWithFacebook(std::string_view accessToken,
                                                       const SignInCallback& signInCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in as with Facebook ...");
    SignInWithCredential(Network::SocialNetwork, accessToken, "Facebook", signInCallback);
}

void QuorvexFirebaseAuthentication::SigninWithGameServices(std::string_view authCode,
                                                           const SignInCallback& signInCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in as with Game Services ...");
    SignInWithCredential(Network::GameServices, authCode, "PlayServices", signInCallback);
}

// Ignores the code and never touches auth: the callback gets none before this method returns,
// whether or not a client is ready.
void QuorvexFirebaseAuthentication::SigninWithGameCenter(std::string_view, const SignInCallback& signInCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in as with Game Services ...");
    engine::Log::Error("QuorvexFirebaseAuthentication - Game Center credential is not received!");
    signInCallback(std::nullopt);
}

// Linking adds a credential to the current user, so unlike the sign-ins it needs a signed-in user
// and not just the client.
void QuorvexFirebaseAuthentication::LinkWithFacebookAsync(std::string_view accessToken,
                                                          const SignInCallback& linkCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to link Facebook credential to user...");
    if (!HasUserInfo()) {
        engine::Log::Error("Not signed in, unable to link Facebook credential to user.");
        return linkCallback(std::nullopt);
    }
    engine::Log::Info("QuorvexFirebaseAuthentication - LinkAndRetrieveDataWithCredentialAsync Task started");
    try {
        auth->Link(Network::SocialNetwork, accessToken,
                   [linkCallback](TaskOutcome outcome, std::optional<services::AuthUser> user) {
                       // Written for every outcome, so this line alone does not mean the link
                       // succeeded; the line logged after it tells which way it went.
                       engine::Log::Info(
                           "QuorvexFirebaseAuthentication - LinkAndRetrieveDataWithCredentialAsync Task completed");
                       if (outcome == TaskOutcome::Completed && user) {
                           LogTask(outcome, "Facebook LinkCredential");
                           return linkCallback(std::move(user));
                       }
                       engine::Log::Error("QuorvexFirebaseAuthentication - Link with Facebook has failed!");
                       linkCallback(std::nullopt);
                   });
    } catch (const std::exception& error) {
        engine::Log::Error("Exception on linking, unable to link Facebook credential to user. {}", error.what());
        linkCallback(std::nullopt);
    }
}

// The token is not used, as the network alone names what to unlink. The test asks for a signed-in
// user, not for a Facebook identity, so a user without one still reaches the service, whose reply
// decides the result.
void QuorvexFirebaseAuthentication::UnlinkWithFacebookAsync(std::string_view, SignInCallback unlinkCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Unlinking facebook credential");
    if (!HasUserInfo()) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Not linked, unable to get info.");
        return unlinkCallback(std::nullopt);
    }
    auth->Unlink(Network::SocialNetwork, [unlinkCallback = std::move(unlinkCallback)](
                                             TaskOutcome outcome, std::optional<services::AuthUser> user) {
        if (outcome == TaskOutcome::Completed && user) {
            LogTask(outcome, "Facebook Unlink credential");
            return unlinkCallback(std::move(user));
        }
        engine::Log::Error("QuorvexFirebaseAuthentication - Unlink with Facebook has failed!");
        unlinkCallback(std::nullopt);
    });
}

// Keeps auth and isInitialized, so another sign-in can follow without a new dependency check.
// Without a user it returns silently.
void QuorvexFirebaseAuthentication::SignOut() {
    if (!HasUserInfo()) return;
    engine::Log::Info("QuorvexFirebaseAuthentication - Signing out...");
    auth->SignOut();
    engine::Log::Info("QuorvexFirebaseAuthentication - Signed out!");
}

namespace {

// Used by the e-mail calls that need a client but no signed-in user.
constexpr const char* kNotInitialized = "QuorvexFirebaseAuthentication - Authentication instance is not initialized!";

// A new e-mail user's display name: the address up to its "@".
std::string NameOfAddress(std::string_view email) {
    // With the "@" at index 3 the first three characters are kept. Without an "@", find gives npos
    // and substr returns the whole text; a leading "@" gives an empty name.
    return std::string(email.substr(0, email.find('@')));
}

}  // namespace

void QuorvexFirebaseAuthentication::CreateUserWithEmailAsync(std::string_view email, std::string_view password,
                                                             SignInCallback callback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to create a user with an e-mail ...");
    if (!auth) {
        engine::Log::Error(kNotInitialized);
        return callback(std::nullopt);
    }
    engine::Ref<QuorvexFirebaseAuthentication> self(this);
    // The name is worked out now and stored as a string, because email is only a view and may not
    // outlive this call. On success the profile update is started first and the caller is then
    // answered without waiting for it, so the user handed over may not carry the new name yet. The
    // self reference is tested because the reply may come late.
    auth->CreateUserWithEmail(email, password,
                              Logged("User Creation with Email",
                                     [self, name = NameOfAddress(email), callback = std::move(callback)](auto user) {
                                         if (user && self) self->UpdateUserProfileAsync(name);
                                         callback(std::move(user));
                                     }));
}

void QuorvexFirebaseAuthentication::SigninWithEmailAsync(std::string_view email, std::string_view password,
                                                         SignInCallback callback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in with an e-mail ...");
    if (!auth) {
        engine::Log::Error(kNotInitialized);
        return callback(std::nullopt);
    }
    auth->SignInWithEmail(email, password, Logged("EMail SignIn", std::move(callback)));
}

// Without a client it answers none at once and, apart from the attempt, logs nothing.
void QuorvexFirebaseAuthentication::SigninAnonymouslyAsync(SignInCallback callback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in anonymously ...");
    if (!auth) return callback(std::nullopt);
    auth->SignInAnonymously(Logged("SigninAnonymous", std::move(callback)));
}

void QuorvexFirebaseAuthentication::LinkWithEmailCredentialAsync(std::string_view email, std::string_view password,
                                                                 SignInCallback callback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to link an e-mail credential to user...");
    if (!HasUserInfo()) {
        engine::Log::Error("Not signed in, unable to link credential to user.");
        return callback(std::nullopt);
    }
    auth->LinkEmail(email, password, Logged("LinkCredential", std::move(callback)));
}

// Works on the current user, so someone must already be signed in; it does not replace a sign-in.
void QuorvexFirebaseAuthentication::ReauthenticateAsync(std::string_view email, std::string_view password,
                                                        SignInCallback callback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to reauthenticate user...");
    if (!HasUserInfo()) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Not signed in, unable to reauthenticate user.");
        return callback(std::nullopt);
    }
    auth->Reauthenticate(email, password, Logged("Reauthentication", std::move(callback)));
}

// Has no callback: the nullptr becomes an empty function that Logged skips, and the outcome shows
// only in the log.
void QuorvexFirebaseAuthentication::ReloadUser() {
    if (!HasUserInfo()) {
        engine::Log::Info("QuorvexFirebaseAuthentication - Not signed in, unable to reload user.");
        return;
    }
    engine::Log::Info("QuorvexFirebaseAuthentication - Reloading user...");
    auth->Reload(Logged("ReloadUser", nullptr));
}

// Also called from the reply to a user creation. The user is tested again here, so if nobody is
// signed in by then the name is simply not set.
void QuorvexFirebaseAuthentication::UpdateUserProfileAsync(std::string_view newDisplayName) {
    if (!HasUserInfo()) {
        engine::Log::Info("QuorvexFirebaseAuthentication - Not signed in, unable to update user profile");
        return;
    }
    engine::Log::Info("QuorvexFirebaseAuthentication - Updating user profile...");
    auth->UpdateDisplayName(newDisplayName, Logged("UpdateUserProfile", nullptr));
}

// An empty text stands for no user, a cancel and a fault alike; only the log tells them apart. It
// has its own closure because Logged hands on users, not texts, and the token itself is never
// passed to LogTask.
void QuorvexFirebaseAuthentication::GetUserToken(TokenCallback tokenCallback) {
    if (!HasUserInfo()) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Not signed in, unable to get token.");
        return tokenCallback(std::string());
    }
    auth->GetIdToken(
        [tokenCallback = std::move(tokenCallback)](TaskOutcome outcome, std::string token, services::AuthError error) {
            LogTask(outcome, "UserTokenFetch", error);
            tokenCallback(outcome == TaskOutcome::Completed ? std::move(token) : std::string());
        });
}

// The address and password are ignored; the call acts on the current user's e-mail credential.
void QuorvexFirebaseAuthentication::UnlinkEmailAsync(std::string_view, std::string_view, SignInCallback callback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Unlinking e-mail credential");
    if (!HasUserInfo()) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Not signed in, unable to get info.");
        return callback(std::nullopt);
    }
    auth->UnlinkEmail(Logged("Unlinking", std::move(callback)));
}

// Reports true only for a completed task, so a cancel counts as false just like a fault or a
// missing user. The user in the reply is ignored.
void QuorvexFirebaseAuthentication::DeleteUserAsync(DoneCallback callback) {
    if (!HasUserInfo()) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Firebase - DeleteUser failed. No current user has found.");
        return callback(false);
    }
    engine::Log::Info("QuorvexFirebaseAuthentication - Deleting user...");
    auth->DeleteUser([callback = std::move(callback)](TaskOutcome outcome, const std::optional<services::AuthUser>&,
                                                      services::AuthError error) {
        LogTask(outcome, "DeleteUser", error);
        callback(outcome == TaskOutcome::Completed);
    });
}

// Needs the client but no signed-in user, so it works for someone who cannot sign in. Without a
// client it returns silently, and otherwise the outcome goes only to the log.
void QuorvexFirebaseAuthentication::SendPasswordResetEmail(std::string_view email) {
    if (!auth) return;
    engine::Log::Info("QuorvexFirebaseAuthentication - Sending a password reset e-mail...");
    auth->SendPasswordReset(email, Logged("Send Password Reset Email", nullptr));
}

}  // namespace online
