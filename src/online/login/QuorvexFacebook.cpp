#include "QuorvexFacebook.h"

#include "data/save/SaveManager.h"
#include "engine/core/Log.h"

namespace online {

using services::TaskOutcome;

ENGINE_TYPE(QuorvexFacebook);

void QuorvexFacebook::Describe(engine::Fields<QuorvexFacebook>&) {}

services::NetworkService* QuorvexFacebook::Network() {
    return services::NetworkService::Get(services::Network::SocialNetwork);
}

void QuorvexFacebook::Awake() {
    if (!Network()) return engine::Log::Info("{}Failed to Initialize the Facebook SDK", LOG_PREFIX);
    engine::Log::Info("{}Facebook SDK is initialized", LOG_PREFIX);
    if (HasLoggedIn()) engine::Log::Info("{}Facebook SDK is logged in automatically.", LOG_PREFIX);
}

void QuorvexFacebook::Login(std::function<void(const FacebookLoginResult&)> onResult) {
    auto* network = Network();
    if (!network) {
        engine::Log::Error("{}Facebook Login Error: no network", LOG_PREFIX);
        return onResult({std::nullopt, false, true});
    }
    network->Login([onResult = std::move(onResult), life = LifeFlag()](TaskOutcome outcome, auto account) {
        FacebookLoginResult result{std::move(account), outcome == TaskOutcome::Canceled,
                                   outcome == TaskOutcome::Faulted};
        if (result.failed)
            engine::Log::Error("{}Facebook Login Error: the login failed", LOG_PREFIX);
        else if (result.cancelled)
            engine::Log::Info("{}Facebook Login Cancelled", LOG_PREFIX);
        else
            engine::Log::Info("{}Facebook Login completed", LOG_PREFIX);
        if (!life->alive) return;
        onResult(result);
        if (HasLoggedIn()) SaveUserName();
    });
}

bool QuorvexFacebook::HasLoggedIn() {
    return Network() && Network()->LoggedIn().has_value();
}

std::string QuorvexFacebook::GetFacebookid() {
    const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
    return account ? account->id : std::string();
}

std::string QuorvexFacebook::GetFacebookAcessToken() {
    const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
    return account ? account->token : std::string();
}

void QuorvexFacebook::SignOut() {
    if (!HasLoggedIn()) return;
    Network()->LogOut();
    engine::Log::Info("{}QuorvexFacebook - Signed out!", LOG_PREFIX);
}

void QuorvexFacebook::SaveUserName() {
    const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
    if (account && !account->name.empty()) data::SaveManager::SaveUserName(account->name);
}

std::vector<services::NetworkAccount> QuorvexFacebook::GetFriends() {
    return Network() ? Network()->Friends() : std::vector<services::NetworkAccount>{};
}

}  // namespace online
