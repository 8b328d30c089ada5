#pragma once
// The social network as a scene component: login, the logged-in account's id, token, name and
// picture, friends and log-out.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "services/AccountServices.h"

namespace online {

// What a login answered: the account when logged in, else whether the player cancelled.
struct FacebookLoginResult {
    std::optional<services::NetworkAccount> account;
    bool cancelled = false;
    bool failed = false;
};

// The network holds the login state; the logged-in account's name is kept in the save as
// "UserName" and its picture as userPic.png in the data folder. Tokens never reach the log.
class QuorvexFacebook : public engine::Component {
public:
    static constexpr const char* LOG_PREFIX = "QuorvexFacebook: ";
    static inline const std::vector<std::string> kReadPermissions = {"public_profile", "email", "user_friends"};

    static void Describe(engine::Fields<QuorvexFacebook>& fields);

    void Login(std::function<void(const FacebookLoginResult&)> onResult);
    static bool HasLoggedIn();
    // The logged-in account's id, or the empty text.
    static std::string GetFacebookid();
    // The logged-in account's token, or the empty text.
    static std::string GetFacebookAcessToken();
    // Logs out and deletes the profile picture file, which belonged to that account.
    static void SignOut();
    static void SaveUserName();
    // Saves the logged-in account's picture as the profile picture file, unless there is one.
    static void GetAndSaveProfilePicture();
    static void GetUserFacebookDatas() {
        GetAndSaveProfilePicture();
        SaveUserName();
    }
    // The profile picture file in the data folder.
    static std::filesystem::path PictureFile();
    static constexpr const char* kPictureGraphPath = "/me/picture?width=256";
    static constexpr const char* kPictureFileName = "/userPic.png";
    static constexpr const char* kPictureMissing = "Facebook User Picture Not Found! or Process Not Completed";
    // Logs how a request ended, without its contents.
    static void Callback(const FacebookLoginResult& result);
    // The other accounts of the network, for the friend list.
    static std::vector<services::NetworkAccount> GetFriends();
    static constexpr const char* kFriendsGraphPath = "/me/friends";
    static constexpr std::string_view kScoresGraphPath = "/scores";
    // The network's service is there to ask.
    static bool IsInitialized();
    // A GET request of the social graph, answered on a later frame with the raw JSON text.
    static void GraphRequest(std::string_view path, std::function<void(std::string)> onAnswer);

protected:
    void Awake() override;

private:
    static services::NetworkService* Network();
};

}  // namespace online
