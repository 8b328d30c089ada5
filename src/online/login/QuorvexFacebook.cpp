/*
 * Connects the game to the social network's account: it signs the player in, copies the account's
 * name into the save and its picture into the data folder, and answers friend and score queries as
 * JSON. No login state is stored here; the methods ask the network service anew, and without one
 * the id, token and friend list come back empty. Login reports to its caller first and then
 * fetches picture and name. SignOut logs out before it deletes the picture, so a picture answer
 * still on its way finds no matching account and is dropped.
 */
#include "QuorvexFacebook.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "services/ServiceAnswers.h"

namespace online {

using services::TaskOutcome;

namespace {

// Writes under a temporary name first, so that a half-written picture never stands as the file.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The suffix goes after the full name, so userPic.png is written as userPic.png.tmp in the
    // same folder and the rename stays within one file system.
    const std::filesystem::path temporary = std::filesystem::path(file).concat(".tmp");
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A stream that failed to open or to write is still in its failed state here, so this one
        // test covers opening, writing and flushing. The enclosing block closes the file before
        // the rename.
        if (!out.flush()) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace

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
        // With no network the callback runs at once, before Login returns.
        return onResult({std::nullopt, false, true});
    }
    network->Login(kReadPermissions,
                   [onResult = std::move(onResult), life = LifeFlag()](TaskOutcome outcome, auto account) {
                       // An outcome other than Canceled or Faulted leaves both flags false, so a
                       // result without an account is still possible; Callback reports that case
                       // as an empty response.
                       FacebookLoginResult result{std::move(account), outcome == TaskOutcome::Canceled,
                                                  outcome == TaskOutcome::Faulted};
                       if (result.failed)
                           engine::Log::Error("QuorvexFacebook: Facebook Login Error: the login failed");
                       else if (result.cancelled)
                           engine::Log::Info("QuorvexFacebook: Facebook Login Cancelled");
                       else
                           engine::Log::Info("QuorvexFacebook: Facebook Login completed");
                       // The outcome is logged even when the component is gone, but neither the
                       // callback nor the fetch of picture and name runs then.
                       if (!life->alive) return;
                       onResult(result);
                       // The callback may destroy this component; the calls here are static and do
                       // not need it.
                       if (HasLoggedIn()) GetUserFacebookDatas();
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
    std::error_code error;
    if (!std::filesystem::exists(PictureFile(), error)) return;
    if (!std::filesystem::remove(PictureFile(), error))
        engine::Log::Error("{} {}", kPictureMissing, error ? error.message() : "the file stayed");
}

std::filesystem::path QuorvexFacebook::PictureFile() {
    // The file name begins with a slash, so it is joined as text; the path operator would take it
    // as rooted on POSIX and drop the folder.
    return engine::App::DataFolder() + kPictureFileName;
}

void QuorvexFacebook::GetAndSaveProfilePicture() {
    std::error_code error;
    if (!IsInitialized() || std::filesystem::exists(PictureFile(), error)) return;
    // The id is remembered at the request so that the answer can be matched against whoever is
    // logged in then. With nobody logged in it is empty and the answer is dropped.
    const std::string accountId = GetFacebookid();
    Network()->PictureRequest(kPictureGraphPath, [accountId](std::optional<std::string> png) {
        // An answer for an account that has logged out since, or a file that another answer wrote
        // meanwhile, changes nothing.
        std::error_code error;
        if (accountId.empty() || GetFacebookid() != accountId || std::filesystem::exists(PictureFile(), error)) return;
        if (!png || png->empty()) return engine::Log::Warning(kPictureMissing);
        if (!WriteFile(PictureFile(), *png)) engine::Log::Error("{} the file cannot be written", kPictureMissing);
    });
}

void QuorvexFacebook::SaveUserName() {
    const auto account = Network() ? Network()->LoggedIn() : std::nullopt;
    // An account without a name leaves the saved name as it is.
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
// account's friends under "data"; "/{app}/scores" lists the game's scores of the account and its
// friends; anything else, or no login, answers an error object.
void QuorvexFacebook::GraphRequest(std::string_view path, std::function<void(std::string)> onAnswer) {
    nlohmann::json answer = {{"error", {{"message", "the request cannot be answered"}}}};
    // Accepts exactly one non-empty segment before /scores: /123/scores has 11 characters, more
    // than 7 + 1, and its middle, 123, holds no slash. //scores has 8 and is refused, as is
    // /a/b/scores.
    const bool scores = path.size() > kScoresGraphPath.size() + 1 && path.starts_with('/') &&
                        path.ends_with(kScoresGraphPath) &&
                        path.substr(1, path.size() - 1 - kScoresGraphPath.size()).find('/') == std::string_view::npos;
    if (HasLoggedIn() && path == kFriendsGraphPath) {
        answer = {{"data", nlohmann::json::array()}};
        for (const auto& account : GetFriends()) answer["data"].push_back({{"name", account.name}, {"id", account.id}});
    } else if (HasLoggedIn() && scores) {
        answer = {{"data", nlohmann::json::array()}};
        for (const auto& [account, score] : Network()->Scores())
            answer["data"].push_back({{"score", score}, {"user", {{"name", account.name}, {"id", account.id}}}});
    }
    // The text is built now from the current login state and only its delivery is posted, so path
    // need not outlive the call.
    services::ServiceAnswers::Post([onAnswer = std::move(onAnswer), text = answer.dump()] { onAnswer(text); });
}

}  // namespace online
