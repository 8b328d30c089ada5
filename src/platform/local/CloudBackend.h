#pragma once
// The backend of the cloud folder: one SQLite file that several games share, as devices share
// the hosted backend. It keeps the accounts of the sign-in networks, the backend users with their
// identities, and the realtime database's JSON tree.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Passwords.h"
#include "services/AccountServices.h"

namespace local {

// Synchronous operations on the shared file; each is one transaction, so a game that reads sees
// another's write whole or not at all. Every operation returns none or false when the file cannot
// be used, after logging why.
class CloudBackend {
public:
    static constexpr const char* kFileName = "backend.sqlite";

    explicit CloudBackend(const std::string& cloudFolder);

    // The keys of a path, in order.
    static std::vector<std::string_view> KeysOf(std::string_view path);
    ~CloudBackend();

    // Network accounts.
    std::vector<services::NetworkAccount> Accounts(services::Network network);
    std::optional<services::NetworkAccount> Account(services::Network network, std::string_view id);
    std::optional<services::NetworkAccount> AddAccount(services::Network network, std::string_view name, int picture);
    // The account that a token proves; none for an empty or unknown token.
    std::optional<services::NetworkAccount> AccountOfToken(services::Network network, std::string_view token);

    // Backend users.
    std::optional<services::AuthUser> User(std::string_view uid);
    // The user who owns the identity, or a new one made for it.
    std::optional<services::AuthUser> UserOfIdentity(const services::Identity& identity);
    // false when another user owns the identity.
    bool AddIdentity(std::string_view uid, const services::Identity& identity);
    bool RemoveIdentity(std::string_view uid, std::string_view provider);
    // A new user with no identity.
    std::optional<services::AuthUser> AddAnonymousUser();
    bool SetDisplayName(std::string_view uid, std::string_view displayName);
    // Deletes the user with its identities, password, profile and tokens; false when none.
    bool DeleteUser(std::string_view uid);

    // E-mail identities; addresses come normalised. Only the password's hash is kept.
    struct PasswordLogin {
        std::string uid;
        PasswordHash hash;
    };
    // A new user who owns the address; none when another user owns it.
    std::optional<services::AuthUser> AddPasswordUser(std::string_view email, const PasswordHash& hash);
    std::optional<PasswordLogin> PasswordOf(std::string_view email);
    // false when another user owns the address or this user has one already.
    bool AddPassword(std::string_view uid, std::string_view email, const PasswordHash& hash);
    bool RemovePassword(std::string_view uid);

    // Sign-in tokens and reset codes: random, handed out once, kept only as digests, and
    // valid for a while.
    static constexpr int kTokenBytes = 32;
    static constexpr int64_t kTokenSeconds = int64_t{60} * 60;
    static constexpr int kResetCodeBytes = 16;
    static constexpr int64_t kResetCodeSeconds = int64_t{60} * 60;
    std::optional<std::string> IssueIdToken(std::string_view uid);
    // The user a token proves while it is valid.
    std::optional<std::string> UserOfIdToken(std::string_view token);
    // A code for the address's owner; none for an address that has no password.
    std::optional<std::string> IssueResetCode(std::string_view email);
    // Sets the password of the code's address and spends every code of that address.
    bool ResetPassword(std::string_view code, const PasswordHash& hash);

    // The JSON tree; paths are valid keys joined by "/". Get answers none for a missing node.
    // Each answers its failure as nullopt (reads) or false (writes).
    std::optional<std::optional<std::string>> GetNode(std::string_view path);
    bool SetNode(std::string_view path, std::string_view json);
    std::optional<bool> RemoveNode(std::string_view path);
    std::optional<std::vector<std::pair<std::string, std::string>>> Query(std::string_view path, std::string_view child,
                                                                          int limit);
    // The numbers under `child` of every child of the node, in ascending order.
    std::optional<std::vector<double>> Numbers(std::string_view path, std::string_view child);

    // The open file; opaque outside the backend.
    struct Connection;

private:
    Connection* Open();

    std::string file_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace local
