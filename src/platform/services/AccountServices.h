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

// An account's score in the game, as the network lists it for the app.
struct NetworkScore {
    NetworkAccount account;
    int score = 0;
};

// One network identity of a backend user: its provider id and its id on that network.
struct Identity {
    std::string provider;
    std::string id;
    friend bool operator==(const Identity&, const Identity&) = default;
};

// The provider id of e-mail and password identities; their id is the e-mail address.
inline constexpr std::string_view kPasswordProvider = "password";

// A backend user: its stable id and its identities, in the order they were added. A user with no
// identity signed in anonymously.
struct AuthUser {
    std::string uid;
    std::vector<Identity> identities;
    std::string displayName = {};
    std::string photoUrl = {};
};

// Why the backend refused an account operation, named as the log shows it.
enum class AuthError {
    None,
    InvalidEmail,
    WeakPassword,
    EmailAlreadyInUse,
    WrongPassword,
    UserNotFound,
    UserMismatch,
    ProviderAlreadyLinked,
    NoSuchProvider,
    InvalidActionCode,
    Failure,
};
std::string_view NameOf(AuthError error);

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
    // The game's scores of the logged-in account and its friends, highest first; none without a
    // login.
    virtual std::vector<NetworkScore> Scores() const = 0;
    // Answers a picture request of the network's graph ("/me/picture?width=256"), once, on a later
    // frame: the logged-in account's picture as PNG bytes of that width, or none when no one is
    // logged in, the account has no picture or the path asks for something else.
    using PictureDone = std::function<void(std::optional<std::string>)>;
    virtual void PictureRequest(std::string_view path, PictureDone done) = 0;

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

    // Account operations of e-mail users and anonymous users. Each answers once, on a later frame;
    // a refusal is Faulted with its reason. Passwords, tokens and codes are never logged.
    using Answered = std::function<void(TaskOutcome, std::optional<AuthUser>, AuthError)>;
    using TokenAnswered = std::function<void(TaskOutcome, std::string token, AuthError)>;

    // A new user with this e-mail and password, signed in.
    virtual void CreateUserWithEmail(std::string_view email, std::string_view password, Answered done) = 0;
    virtual void SignInWithEmail(std::string_view email, std::string_view password, Answered done) = 0;
    // A new user with no identity, signed in.
    virtual void SignInAnonymously(Answered done) = 0;
    // Adds an e-mail and password to the current user.
    virtual void LinkEmail(std::string_view email, std::string_view password, Answered done) = 0;
    // Takes the e-mail identity and its password off the current user.
    virtual void UnlinkEmail(Answered done) = 0;
    // Proves again that the current user holds this e-mail and password.
    virtual void Reauthenticate(std::string_view email, std::string_view password, Answered done) = 0;
    // The current user as the backend has it now; a user deleted elsewhere is signed out.
    virtual void Reload(Answered done) = 0;
    // Sets the display name; the photo address stays.
    virtual void UpdateDisplayName(std::string_view displayName, Answered done) = 0;
    // A short-lived token that proves the current user to the backend.
    virtual void GetIdToken(TokenAnswered done) = 0;
    // Deletes the current user and signs out.
    virtual void DeleteUser(Answered done) = 0;
    // Sends the e-mail's owner a code that sets a new password; an unknown address is not told
    // apart from a known one.
    virtual void SendPasswordReset(std::string_view email, Answered done) = 0;
    // Sets a new password with a code that a reset message gave; each code works once.
    virtual void ConfirmPasswordReset(std::string_view code, std::string_view newPassword, Answered done) = 0;

    // The implementation the game uses; src/app sets it. Null until set.
    static AuthService* Get();
    static void Set(std::unique_ptr<AuthService> service);
};

}  // namespace services
