#include "FacebookManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "services/AccountServices.h"
#include "services/ServiceAnswers.h"

namespace online {

ENGINE_TYPE(FacebookManager);

namespace {

constexpr int kPictures = 6;
constexpr const char* kPictureSprite = "accounts/avatar-{}";

services::NetworkService* Network() {
    return services::NetworkService::Get(services::Network::SocialNetwork);
}

}  // namespace

void FacebookManager::Login(std::vector<std::string> readPermissionList, std::vector<std::string> publishPermissionList,
                            std::function<void(bool)> callback) {
    auto* network = Network();
    if (!network) return services::ServiceAnswers::Post([callback] { callback(false); }, LifeFlag());
    network->Login(readPermissionList, [publish = std::move(publishPermissionList), callback, life = LifeFlag()](
                                           services::TaskOutcome, auto account) {
        if (!life->alive) return;
        if (!account || !Network()) return callback(false);
        Network()->Login(publish, [callback, life](services::TaskOutcome, auto published) {
            if (!life->alive) return;
            if (!published || !Network()) return callback(false);
            callback(Network()->LoggedIn().has_value());
        });
    });
}

void FacebookManager::LogOut() {
    if (auto* network = Network()) network->LogOut();
}

void FacebookManager::RetrieveUserEntity(std::function<void(std::optional<FBUserEntity>)> callback) {
    services::ServiceAnswers::Post(
        [callback] {
            const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
            if (!account) return callback(std::nullopt);
            callback(FBUserEntity{account->name, account->id});
        },
        LifeFlag());
}

void FacebookManager::RetrieveProfilePicture(const std::string& userID, const std::string& type, int height, int width,
                                             std::function<void(std::optional<std::string>)> callback) {
    engine::Log::Info("FacebookManager: {}/picture?type={}&height={}&width={}", userID, type, height, width);
    services::ServiceAnswers::Post(
        [userID, callback] {
            const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
            if (!account || account->id != userID) return callback(std::nullopt);
            callback(fmt::format(kPictureSprite, account->picture % kPictures + 1));
        },
        LifeFlag());
}

}  // namespace online
