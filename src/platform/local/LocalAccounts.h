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

private:
    void Chosen(std::optional<services::NetworkAccount> account, Done done);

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
// (service "auth"): "fail", "cancel" and "silent" for sign-in, link and unlink.
class LocalAuth final : public services::AuthService {
public:
    static constexpr const char* kServiceName = "auth";
    static constexpr std::array<std::string_view, 3> kOutcomes = {"fail", "cancel", "silent"};

    LocalAuth(std::shared_ptr<CloudBackend> backend, std::shared_ptr<DeviceAccounts> device);
    ~LocalAuth() override;

    std::optional<services::AuthUser> CurrentUser() const override;
    void SignIn(services::Network network, std::string_view token, Done done) override;
    void Link(services::Network network, std::string_view token, Done done) override;
    void Unlink(services::Network network, Done done) override;
    void SignOut() override;

private:
    // Answers on a later frame, unless scripted otherwise; the work runs when the answer comes.
    void Answer(Done done, std::function<std::optional<services::AuthUser>()> work);

    std::shared_ptr<CloudBackend> backend_;
    std::shared_ptr<DeviceAccounts> device_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local
