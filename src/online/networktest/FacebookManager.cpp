/*
 * Wraps the social network's service so that a caller gets plain values in a callback: a success
 * flag, the player, a list of scores or a sprite. Answers are posted through ServiceAnswers or
 * come from the network's own callbacks, which check the life flag before they go on. Scores take
 * a detour through QuorvexFacebook::GraphRequest, whose raw JSON ReadScores turns into entities.
 * The network is not stored but looked up for each request, and again inside callbacks that need
 * it.
 */
#include "FacebookManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "online/login/QuorvexFacebook.h"
#include "services/AccountServices.h"
#include "services/LinkService.h"
#include "services/ServiceAnswers.h"

namespace online {

ENGINE_TYPE(FacebookManager);

namespace {

services::NetworkService* Network() {
    return services::NetworkService::Get(services::Network::SocialNetwork);
}

// The scores of a raw answer; entries of the wrong form are skipped, an error answers none.
FBDataEntity<FBScoreEntity> ReadScores(const std::string& answer) {
    FBDataEntity<FBScoreEntity> scores;
    // With exceptions switched off, unreadable text gives a discarded value, which is not an
    // object and so ends in the empty list below.
    const nlohmann::json json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return scores;
    for (const auto& entry : json["data"]) {
        // An absent score reads as null and fails the test, as 12.5 does; a score of 12 is kept.
        if (!entry.is_object() || !entry.value("score", nlohmann::json()).is_number_integer()) continue;
        // An entry without a user is kept with an empty name and id; one whose user is not an
        // object is dropped.
        const nlohmann::json user = entry.value("user", nlohmann::json::object());
        if (!user.is_object()) continue;
        scores.data.push_back(
            {entry["score"].get<int>(), {user.value("name", std::string()), user.value("id", std::string())}});
    }
    return scores;
}

}  // namespace

void FacebookManager::Login(const std::vector<std::string>& readPermissionList,
                            std::vector<std::string> publishPermissionList, std::function<void(bool)> callback) {
    auto* network = Network();
    if (!network)
        return services::ServiceAnswers::Post([callback = std::move(callback)] { callback(false); }, LifeFlag());
    network->Login(readPermissionList, [publish = std::move(publishPermissionList), callback = std::move(callback),
                                        life = LifeFlag()](services::TaskOutcome, auto account) {
        if (!life->alive) return;
        if (!account || !Network()) return callback(false);
        // The second sign-in starts only once the first has given an account. Its lambda takes its
        // own copies of callback and life, as the outer one may be gone by the time it answers.
        Network()->Login(publish, [callback, life](services::TaskOutcome, auto published) {
            if (!life->alive) return;
            if (!published || !Network()) return callback(false);
            // Tells whether a player is logged in, not whether the publish permissions were
            // granted.
            callback(Network()->LoggedIn().has_value());
        });
    });
}

void FacebookManager::LogOut() {
    if (auto* network = Network()) network->LogOut();
}

void FacebookManager::RetrieveUserEntity(std::function<void(std::optional<FBUserEntity>)> callback) {
    services::ServiceAnswers::Post(
        [callback = std::move(callback)] {
            // Read when the answer is delivered, so a log-out after the call gives no user.
            const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
            if (!account) return callback(std::nullopt);
            callback(FBUserEntity{account->name, account->id});
        },
        LifeFlag());
}

void FacebookManager::RetrieveScores(std::function<void(std::vector<FBScoreEntity>)> callback) {
    // An appId of 123 gives /123/scores, a form GraphRequest accepts. An empty one gives //scores,
    // which is answered with an error object, so the list comes back empty.
    QuorvexFacebook::GraphRequest(fmt::format("/{0}/scores", appId),
                                  [callback = std::move(callback), life = LifeFlag()](const std::string& answer) {
                                      if (life->alive) callback(ReadScores(answer).data);
                                  });
}

void FacebookManager::ShareLink(const std::string& link, const std::string& linkName,
                                std::function<void(bool)> callback) {
    auto* sheet = services::ShareService::Get();
    if (sheet) sheet->Share(linkName, linkName, link);
    // True means that a share sheet was there to take the link, not that the player went on to
    // share it.
    services::ServiceAnswers::Post([callback = std::move(callback), shared = sheet != nullptr] { callback(shared); },
                                   LifeFlag());
}

void FacebookManager::Invite(const std::string& message, const std::string& title, std::function<void(bool)> callback) {
    auto* sheet = services::ShareService::Get();
    if (sheet) sheet->Share(title, title, message);
    engine::Log::Info("FacebookManager: invitation {}",
                      sheet ? "handed to the share sheet" : "not sent: no share sheet");
    services::ServiceAnswers::Post([callback = std::move(callback), sent = sheet != nullptr] { callback(sent); },
                                   LifeFlag());
}

void FacebookManager::RetrieveProfilePicture(const std::string& userID, const std::string& type, int height, int width,
                                             std::function<void(std::optional<std::string>)> callback) {
    auto* network = Network();
    if (!network)
        return services::ServiceAnswers::Post([callback = std::move(callback)] { callback(std::nullopt); }, LifeFlag());
    // The path also serves as the sprite's key, so each user, type and size has its own: user 42,
    // square, 128 high and 64 wide gives 42/picture?type=square&height=128&width=64.
    const std::string path = fmt::format("{0}/picture?type={1}&height={2}&width={3}", userID, type, height, width);
    network->PictureRequest(
        path, [callback = std::move(callback), key = path, life = LifeFlag()](std::optional<std::string> png) {
            if (!life->alive) return;
            if (!png) return callback(std::nullopt);
            try {
                callback(engine::Pictures::Add(key, *png));
            } catch (const std::exception& error) {
                engine::Log::Warning("FacebookManager: {}", error.what());
                callback(std::nullopt);
            }
        });
}

}  // namespace online
