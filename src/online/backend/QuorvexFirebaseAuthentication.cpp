#include "QuorvexFirebaseAuthentication.h"

#include "QuorvexFirebaseDependencyChecker.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace online {

namespace {

using services::Network;
using services::TaskOutcome;

}  // namespace

ENGINE_TYPE(QuorvexFirebaseAuthentication);

void QuorvexFirebaseAuthentication::Start() {
    if (instance && instance != this) {
        engine::Destroy(GetObject());
        return;
    }
    instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    sceneLoaded = engine::Scenes::OnLoaded.Add(
        [this](engine::Scene&) {
            if (!isInitialized) Initialize();
        },
        LifeFlag());
    Initialize();
}

void QuorvexFirebaseAuthentication::OnDestroy() {
    if (instance != this) return;
    engine::Scenes::OnLoaded.Remove(sceneLoaded);
    instance = nullptr;
    isInitialized = false;
    auth = nullptr;
}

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

void QuorvexFirebaseAuthentication::TakeClient() {
    if (isInitialized) return;
    auth = services::AuthService::Get();
    if (!auth) return;
    isInitialized = true;
    if (auto user = auth->CurrentUser()) engine::Log::Info("QuorvexFirebaseAuthentication - Signed in {}", user->uid);
}

bool QuorvexFirebaseAuthentication::HasUserInfo() const {
    return auth && auth->CurrentUser().has_value();
}

std::optional<services::AuthUser> QuorvexFirebaseAuthentication::GetUserInfo() const {
    auto user = auth ? auth->CurrentUser() : std::nullopt;
    if (!user) engine::Log::Error("QuorvexFirebaseAuthentication - Not signed in, unable to get info.");
    return user;
}

std::optional<std::vector<services::Identity>> QuorvexFirebaseAuthentication::GetUserProviderDatas() const {
    auto user = auth ? auth->CurrentUser() : std::nullopt;
    if (!user) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Not signed in, unable to get providers data.");
        return std::nullopt;
    }
    return user->identities;
}

void QuorvexFirebaseAuthentication::LogTask(TaskOutcome outcome, std::string_view operation) {
    switch (outcome) {
        case TaskOutcome::Canceled: return engine::Log::Info("QuorvexFirebaseAuthentication - {} canceled.", operation);
        case TaskOutcome::Faulted:
            return engine::Log::Error("QuorvexFirebaseAuthentication - {} encounted an error.", operation);
        case TaskOutcome::Completed:
            return engine::Log::Info("QuorvexFirebaseAuthentication - {} completed", operation);
    }
}

void QuorvexFirebaseAuthentication::SignInWithCredential(Network network, std::string_view token,
                                                         std::string_view logName, SignInCallback callback) {
    if (!auth) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Authentication instance is not initialized!");
        return callback(std::nullopt);
    }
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
}

void QuorvexFirebaseAuthentication::SigninWithFacebook(std::string_view accessToken, SignInCallback signInCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in as with Facebook ...");
    SignInWithCredential(Network::SocialNetwork, accessToken, "Facebook", std::move(signInCallback));
}

void QuorvexFirebaseAuthentication::SigninWithGameServices(std::string_view authCode, SignInCallback signInCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in as with Game Services ...");
    SignInWithCredential(Network::GameServices, authCode, "PlayServices", std::move(signInCallback));
}

void QuorvexFirebaseAuthentication::SigninWithGameCenter(std::string_view, SignInCallback signInCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to sign in as with Game Services ...");
    engine::Log::Error("QuorvexFirebaseAuthentication - Game Center credential is not received!");
    signInCallback(std::nullopt);
}

void QuorvexFirebaseAuthentication::LinkWithFacebookAsync(std::string_view accessToken, SignInCallback linkCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Attempting to link Facebook credential to user...");
    if (!HasUserInfo()) {
        engine::Log::Error("Not signed in, unable to link Facebook credential to user.");
        return linkCallback(std::nullopt);
    }
    engine::Log::Info("QuorvexFirebaseAuthentication - LinkAndRetrieveDataWithCredentialAsync Task started");
    auth->Link(
        Network::SocialNetwork, accessToken,
        [linkCallback](TaskOutcome outcome, std::optional<services::AuthUser> user) {
            engine::Log::Info("QuorvexFirebaseAuthentication - LinkAndRetrieveDataWithCredentialAsync Task completed");
            if (outcome == TaskOutcome::Completed && user) {
                LogTask(outcome, "Facebook LinkCredential");
                return linkCallback(std::move(user));
            }
            engine::Log::Error("QuorvexFirebaseAuthentication - Link with Facebook has failed!");
            linkCallback(std::nullopt);
        });
}

void QuorvexFirebaseAuthentication::UnlinkWithFacebookAsync(std::string_view, SignInCallback unlinkCallback) {
    engine::Log::Info("QuorvexFirebaseAuthentication - Unlinking facebook credential");
    if (!HasUserInfo()) {
        engine::Log::Error("QuorvexFirebaseAuthentication - Not linked, unable to get info.");
        return unlinkCallback(std::nullopt);
    }
    auth->Unlink(Network::SocialNetwork, [unlinkCallback](TaskOutcome outcome, std::optional<services::AuthUser> user) {
        if (outcome == TaskOutcome::Completed && user) {
            LogTask(outcome, "Facebook Unlink credential");
            return unlinkCallback(std::move(user));
        }
        engine::Log::Error("QuorvexFirebaseAuthentication - Unlink with Facebook has failed!");
        unlinkCallback(std::nullopt);
    });
}

void QuorvexFirebaseAuthentication::SignOut() {
    if (!HasUserInfo()) return;
    engine::Log::Info("QuorvexFirebaseAuthentication - Signing out...");
    auth->SignOut();
    engine::Log::Info("QuorvexFirebaseAuthentication - Signed out!");
}

}  // namespace online
