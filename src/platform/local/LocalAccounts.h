#pragma once
// Accounts on this machine: the sign-in networks' dialog is an account chooser over the accounts
// of the cloud folder, and the backend's authentication keeps its users there too. The accounts
// of one network in one cloud folder are each other's friends.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "CloudBackend.h"
#include "DeviceAccounts.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "services/AccountServices.h"

namespace engine {
class Object;
}

namespace local {

// A network whose login shows the chooser. Scripted outcomes (service "network"): "fail" and
// "cancel" answer at once without the chooser, "silent" never answers.
class LocalNetwork final : public services::NetworkService {
public:
    static constexpr const char* kServiceName = "network";
    static constexpr std::array<std::string_view, 3> kOutcomes = {"fail", "cancel", "silent"};
    static constexpr const char* kChooserTemplate = "Prefabs/Services/AccountChooser";

    LocalNetwork(services::Network network, std::shared_ptr<CloudBackend> backend,
                 std::shared_ptr<DeviceAccounts> device);
    ~LocalNetwork() override;

    // The accounts of this machine grant every permission.
    void Login(const std::vector<std::string>& permissions, Done done) override;
    std::optional<services::NetworkAccount> LoggedIn() const override;
    void LogOut() override;
    std::vector<services::NetworkAccount> Friends() const override;
    // The week's coins on the game's leaderboard of each account that has a score there.
    std::vector<services::NetworkScore> Scores() const override;
    // The logged-in account's cook, drawn at the asked width, for "/me" or the account's own id;
    // widths outside kMinPictureWidth to kMaxPictureWidth answer none.
    void PictureRequest(std::string_view path, PictureDone done) override;

    static constexpr int kMinPictureWidth = 16;
    static constexpr int kMaxPictureWidth = 1024;
    // The sprite of an account's picture number.
    static std::string PictureSprite(int picture);

private:
    void Chosen(std::optional<services::NetworkAccount> account, const Done& done);

    services::Network network_;
    std::shared_ptr<CloudBackend> backend_;
    std::shared_ptr<DeviceAccounts> device_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

// The chooser on screen, over everything: a row for each of the first accounts of the network,
// one to make a new account, and a close button that cancels.
class LocalAccountChooser : public engine::Component {
public:
    static constexpr int kRows = 4;
    // Names of new accounts, numbered after the accounts already made.
    static constexpr std::array<std::string_view, 8> kNames = {"Ayla",  "Bruno",  "Chiara", "Dmitri",
                                                               "Emeka", "Fumiko", "Gustav", "Hana"};
    static constexpr int kPictures = 6;

    static void Describe(engine::Fields<LocalAccountChooser>& fields);

    void Show(services::Network network, std::shared_ptr<CloudBackend> backend,
              std::function<void(std::optional<services::NetworkAccount>)> chosen);
    void Choose(int row);
    void NewAccount();
    void Cancel();

private:
    void End(std::optional<services::NetworkAccount> account);

    engine::Ref<engine::Object> rows;
    services::Network network_ = services::Network::SocialNetwork;
    std::shared_ptr<CloudBackend> backend_;
    std::vector<services::NetworkAccount> accounts_;
    std::function<void(std::optional<services::NetworkAccount>)> chosen_;
};

// The backend's users. The signed-in user is remembered by the device. Scripted outcomes
// (service "auth"): "fail", "cancel" and "silent" for every operation. There is no mail server:
// a password-reset message is written to the mail folder of the cloud folder instead.
class LocalAuth final : public services::AuthService {
public:
    static constexpr const char* kServiceName = "auth";
    static constexpr std::array<std::string_view, 3> kOutcomes = {"fail", "cancel", "silent"};

    LocalAuth(std::shared_ptr<CloudBackend> backend, std::shared_ptr<DeviceAccounts> device, std::string cloudFolder);
    ~LocalAuth() override;

    std::optional<services::AuthUser> CurrentUser() const override;
    void SignIn(services::Network network, std::string_view token, Done done) override;
    void Link(services::Network network, std::string_view token, Done done) override;
    void Unlink(services::Network network, Done done) override;
    void SignOut() override;

    void CreateUserWithEmail(std::string_view email, std::string_view password, Answered done) override;
    void SignInWithEmail(std::string_view email, std::string_view password, Answered done) override;
    void SignInAnonymously(Answered done) override;
    void LinkEmail(std::string_view email, std::string_view password, Answered done) override;
    void UnlinkEmail(Answered done) override;
    void Reauthenticate(std::string_view email, std::string_view password, Answered done) override;
    void Reload(Answered done) override;
    void UpdateDisplayName(std::string_view displayName, Answered done) override;
    void GetIdToken(TokenAnswered done) override;
    void DeleteUser(Answered done) override;
    void SendPasswordReset(std::string_view email, Answered done) override;
    void ConfirmPasswordReset(std::string_view code, std::string_view newPassword, Answered done) override;

    // An address in the form the backend keeps (trimmed, lower case), or none when it is no
    // address.
    static std::optional<std::string> NormalisedEmail(std::string_view email);

private:
    struct Reply {
        std::optional<services::AuthUser> user;
        services::AuthError error = services::AuthError::None;
    };

    // Answers on a later frame, unless scripted otherwise; the work runs when the answer comes.
    void Answer(Done done, std::function<std::optional<services::AuthUser>()> work);
    void Respond(Answered done, std::function<Reply()> work);
    // The signed-in user's reply to a password check of its own address.
    Reply CheckOwnPassword(std::string_view email, std::string_view password) const;
    void Remember(const services::AuthUser& user);

    std::shared_ptr<CloudBackend> backend_;
    std::shared_ptr<DeviceAccounts> device_;
    std::string cloudFolder_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

// The reset message of an address, as a mail client shows it: one file per address in the mail
// folder of the cloud folder, replaced by every new request. The code in it is the only copy.
class ResetMail {
public:
    static constexpr const char* kFolder = "mail";

    static bool Write(const std::string& cloudFolder, std::string_view email, std::string_view code);
    // The code of the address's last message, read the way its owner reads it.
    static std::optional<std::string> Code(const std::string& cloudFolder, std::string_view email);
};

}  // namespace local
