#pragma once
// The social network as a scene component: login, the logged-in account's id, token and name,
// friends and log-out.

#include <functional>
#include <optional>
#include <string>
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
// "UserName". Tokens never reach the log.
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
    static void SignOut();
    static void SaveUserName();
    // The name of the logged-in account; its picture is the account's own and stays with it.
    static void GetUserFacebookDatas() { SaveUserName(); }
    // Logs how a request ended, without its contents.
    static void Callback(const FacebookLoginResult& result);
    // The other accounts of the network, for the friend list.
    static std::vector<services::NetworkAccount> GetFriends();
    static constexpr const char* kFriendsGraphPath = "/me/friends";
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
