#pragma once
// The backend's accounts and the sign-in networks that vouch for them: the social network and the
// platform's game services give the player an identity and a token; the authentication service
// turns an identity's token into a backend user with a stable id.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RemoteConfigService.h"

namespace services {

// The two networks a player can sign in with.
enum class Network { SocialNetwork, GameServices };

// The provider id the backend gives each network's identities.
std::string_view ProviderOf(Network network);

// An account of a sign-in network. The token proves the account to the backend; it is a secret
// and is never logged.
struct NetworkAccount {
    std::string id;
    std::string name;
    int picture = 0;
    std::string token;
};

// One network identity of a backend user: its provider id and its id on that network.
struct Identity {
    std::string provider;
    std::string id;
    friend bool operator==(const Identity&, const Identity&) = default;
};

// A backend user: its stable id and its identities, in the order they were added.
struct AuthUser {
    std::string uid;
    std::vector<Identity> identities;
};

// A sign-in network: logging in shows the network's own dialog; the logged-in account persists
// across launches until it logs out.
class NetworkService {
public:
    using Done = std::function<void(TaskOutcome, std::optional<NetworkAccount>)>;

    virtual ~NetworkService() = default;

    // Asks the player for an account that grants the permissions; `done` once, on a later frame:
    // the account, or none when the player cancelled or the network failed.
    virtual void Login(const std::vector<std::string>& permissions, Done done) = 0;
    virtual std::optional<NetworkAccount> LoggedIn() const = 0;
    virtual void LogOut() = 0;
    // The other accounts of the network that the logged-in one knows, without their tokens.
    virtual std::vector<NetworkAccount> Friends() const = 0;

    // The implementations the game uses; src/app sets them. Null until set.
    static NetworkService* Get(Network network);
    static void Set(Network network, std::unique_ptr<NetworkService> service);
};

// The backend's authentication: the current user persists across launches until it signs out.
class AuthService {
public:
    using Done = std::function<void(TaskOutcome, std::optional<AuthUser>)>;

    virtual ~AuthService() = default;

    virtual std::optional<AuthUser> CurrentUser() const = 0;
    // Signs in with a network's token: the user who owns that identity, or a new user. An empty
    // or unknown token is refused. `done` once, on a later frame.
    virtual void SignIn(Network network, std::string_view token, Done done) = 0;
    // Adds a network identity to the current user; refused when another user owns it.
    virtual void Link(Network network, std::string_view token, Done done) = 0;
    // Takes the network's identity off the current user.
    virtual void Unlink(Network network, Done done) = 0;
    virtual void SignOut() = 0;

    // The implementation the game uses; src/app sets it. Null until set.
    static AuthService* Get();
    static void Set(std::unique_ptr<AuthService> service);
};

}  // namespace services
