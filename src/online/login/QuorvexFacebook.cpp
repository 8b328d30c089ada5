#include "QuorvexFacebook.h"

#include <nlohmann/json.hpp>

#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "services/ServiceAnswers.h"

namespace online {

using services::TaskOutcome;

ENGINE_TYPE(QuorvexFacebook);

void QuorvexFacebook::Describe(engine::Fields<QuorvexFacebook>&) {}

services::NetworkService* QuorvexFacebook::Network() {
    return services::NetworkService::Get(services::Network::SocialNetwork);
}

void QuorvexFacebook::Awake() {
    if (!Network()) return engine::Log::Info("QuorvexFacebook: Failed to Initialize the Facebook SDK");
    engine::Log::Info("QuorvexFacebook: Facebook SDK is initialized");
    if (HasLoggedIn()) engine::Log::Info("QuorvexFacebook: Facebook SDK is logged in automatically.");
}

void QuorvexFacebook::Login(std::function<void(const FacebookLoginResult&)> onResult) {
    auto* network = Network();
    if (!network) {
        engine::Log::Error("QuorvexFacebook: Facebook Login Error: no network");
        return onResult({std::nullopt, false, true});
    }
    network->Login(kReadPermissions,
                   [onResult = std::move(onResult), life = LifeFlag()](TaskOutcome outcome, auto account) {
                       FacebookLoginResult result{std::move(account), outcome == TaskOutcome::Canceled,
                                                  outcome == TaskOutcome::Faulted};
                       if (result.failed)
                           engine::Log::Error("QuorvexFacebook: Facebook Login Error: the login failed");
                       else if (result.cancelled)
                           engine::Log::Info("QuorvexFacebook: Facebook Login Cancelled");
                       else
                           engine::Log::Info("QuorvexFacebook: Facebook Login completed");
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
    engine::Log::Info("QuorvexFacebook: QuorvexFacebook - Signed out!");
}

void QuorvexFacebook::SaveUserName() {
    const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
    if (account && !account->name.empty()) data::SaveManager::SaveUserName(account->name);
}

void QuorvexFacebook::Callback(const FacebookLoginResult& result) {
    if (result.failed) return engine::Log::Info("QuorvexFacebook: Error Response:\nthe request failed");
    if (result.cancelled) return engine::Log::Info("QuorvexFacebook: Cancel Response:\ntrue");
    if (!result.account) return engine::Log::Info("QuorvexFacebook: Empty Response\n");
    engine::Log::Info("QuorvexFacebook: Success Response");
}

std::vector<services::NetworkAccount> QuorvexFacebook::GetFriends() {
    return Network() ? Network()->Friends() : std::vector<services::NetworkAccount>{};
}

}  // namespace online

namespace online {

bool QuorvexFacebook::IsInitialized() {
    return Network() != nullptr;
}

// The network's answer to a graph path, as its raw JSON text: "/me/friends" lists the logged-in
// account's friends under "data"; anything else, or no login, answers an error object.
void QuorvexFacebook::GraphRequest(std::string_view path, std::function<void(std::string)> onAnswer) {
    nlohmann::json answer;
    if (path != kFriendsGraphPath || !HasLoggedIn()) {
        answer = {{"error", {{"message", "the request cannot be answered"}}}};
    } else {
        answer["data"] = nlohmann::json::array();
        for (const auto& account : GetFriends()) answer["data"].push_back({{"name", account.name}, {"id", account.id}});
    }
    services::ServiceAnswers::Post([onAnswer = std::move(onAnswer), text = answer.dump()] { onAnswer(text); });
}

}  // namespace online
