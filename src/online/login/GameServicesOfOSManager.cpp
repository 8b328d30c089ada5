/*
 * Wraps the network service for the platform's game services behind one shared instance. SignIn
 * lets the service's login race the SignInTimeLimit routine: whichever ends first sets
 * isAuthenticateProcessCompleted and answers, and the other sees the flag and stays silent. The
 * attempt number keeps leftovers of an earlier sign-in out of a newer one. The account queries ask
 * the service anew on each call.
 */
#include "GameServicesOfOSManager.h"

#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace online {

ENGINE_TYPE(GameServicesOfOSManager);

services::NetworkService* GameServicesOfOSManager::Services() {
    return services::NetworkService::Get(services::Network::GameServices);
}

void GameServicesOfOSManager::Awake() {
    // A second instance destroys itself and leaves Instance alone; the comparison in OnDestroy
    // then keeps it from clearing the pointer to the first.
    if (Instance && Instance != this) {
        engine::Destroy(*this);
        return;
    }
    Instance = this;
}

void GameServicesOfOSManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool GameServicesOfOSManager::IsGameServicesAuthenticated() {
    if (!Services()) return false;
    const bool authenticated = Services()->LoggedIn().has_value();
    engine::Log::Info("GameServicesOfOSManager - Social.localuser.authenticated: {}", authenticated);
    return authenticated;
}

std::string GameServicesOfOSManager::LocalUserId() {
    const auto account = Services() ? Services()->LoggedIn() : std::nullopt;
    return account ? account->id : std::string();
}

std::string GameServicesOfOSManager::LocalUserName() {
    const auto account = Services() ? Services()->LoggedIn() : std::nullopt;
    return account ? account->name : std::string();
}

void GameServicesOfOSManager::SaveLocalUserName() {
    const std::string name = LocalUserName();
    // An empty name, as when nobody is logged in, must not overwrite the saved one.
    if (!name.empty()) data::SaveManager::SaveUserName(name);
}

void GameServicesOfOSManager::SignIn(const std::function<void(std::string)>& onResult) {
    engine::Log::Info("GameServicesOfOSManager - Start Sign In.");
    if (Services() && Services()->LoggedIn()) {
        engine::Log::Info("GameServicesOfOSManager - Already authenticated.");
        SaveLocalUserName();
        return onResult(Services()->LoggedIn()->token);
    }
    engine::Log::Info("GameServicesOfOSManager - Start Authenticate.");
    isAuthenticateProcessCompleted = false;
    const int thisAttempt = ++attempt;
    // The limit starts before the service is asked, so a sign-in without a service still gets an
    // answer: the empty text after 45 seconds.
    StartRoutine(SignInTimeLimit(onResult, thisAttempt));
    if (!Services()) return;
    Services()->Login({}, [this, onResult, thisAttempt, life = LifeFlag()](services::TaskOutcome, auto account) {
        // An answer counts only while its attempt is the newest and still open: if a second SignIn
        // raises the counter from 1 to 2, the answer to attempt 1 is dropped here.
        if (!life->alive || thisAttempt != attempt || isAuthenticateProcessCompleted) return;
        engine::Log::Info("GameServicesOfOSManager - Authentication condition: {}", account ? "True" : "False");
        isAuthenticateProcessCompleted = true;
        if (account) SaveLocalUserName();
        onResult(account ? account->token : std::string(kFailedCode));
    });
}

// Counts real time, so that time spent in the services' own dialog counts too.
engine::Routine GameServicesOfOSManager::SignInTimeLimit(std::function<void(std::string)> onResult, int thisAttempt) {
    const double start = engine::Time::RealNow();
    while (engine::Time::RealNow() - start < kSignInLimitSeconds) {
        co_await engine::NextFrame();
        if (thisAttempt != attempt || isAuthenticateProcessCompleted) co_return;
    }
    // Closing the attempt before the call makes a login answer that comes later return at its
    // check.
    isAuthenticateProcessCompleted = true;
    onResult({});
}

void GameServicesOfOSManager::SignOut() {
    if (Services() && Services()->LoggedIn()) Services()->LogOut();
}

void GameServicesOfOSManager::GetFriends(
    const std::function<void(std::map<std::string, services::NetworkAccount>)>& friendsCallBack) const {
    std::map<std::string, services::NetworkAccount> friends;
    if (Services())
        for (auto& account : Services()->Friends()) {
            engine::Log::Info("{} is a friend", account.name);
            // If an id comes twice, emplace keeps the first account.
            friends.emplace(account.id, std::move(account));
        }
    friendsCallBack(std::move(friends));
}

}  // namespace online
