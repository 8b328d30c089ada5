#include "LocalAccounts.h"

#include <fmt/format.h>

#include "ScriptedOutcomes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::Network;
using services::NetworkAccount;
using services::TaskOutcome;

ENGINE_TYPE(LocalAccountChooser);

namespace {

std::string DeviceKey(Network network) {
    return std::string(services::ProviderOf(network));
}

}  // namespace

LocalNetwork::LocalNetwork(Network network, std::shared_ptr<CloudBackend> backend,
                           std::shared_ptr<DeviceAccounts> device)
    : network_(network), backend_(std::move(backend)), device_(std::move(device)) {}

LocalNetwork::~LocalNetwork() {
    life_->alive = false;
}

void LocalNetwork::Login(const std::vector<std::string>&, Done done) {
    services::ServiceAnswers::Post(
        [this, done = std::move(done)]() mutable {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "silent") return;
            if (outcome == "fail") return done(TaskOutcome::Faulted, std::nullopt);
            if (outcome == "cancel") return done(TaskOutcome::Canceled, std::nullopt);
            engine::Scene* scene = engine::Scenes::Active();
            const auto* chooser = engine::SceneFiles::LoadTemplate(kChooserTemplate);
            if (!scene || !chooser) return done(TaskOutcome::Faulted, std::nullopt);
            engine::Object& made = engine::SceneFiles::Instantiate(*chooser, scene->Root());
            auto* shown = made.Get<LocalAccountChooser>();
            if (!shown) return done(TaskOutcome::Faulted, std::nullopt);
            shown->Show(network_, backend_, [this, done = std::move(done), life = life_](auto account) mutable {
                if (life->alive) Chosen(std::move(account), std::move(done));
            });
        },
        life_);
}

void LocalNetwork::Chosen(std::optional<NetworkAccount> account, Done done) {
    if (!account) return done(TaskOutcome::Canceled, std::nullopt);
    device_->Set(DeviceKey(network_), account->id);
    done(TaskOutcome::Completed, std::move(account));
}

std::optional<NetworkAccount> LocalNetwork::LoggedIn() const {
    const auto id = device_->Get(DeviceKey(network_));
    return id ? backend_->Account(network_, *id) : std::nullopt;
}

void LocalNetwork::LogOut() {
    device_->Set(DeviceKey(network_), std::nullopt);
}

std::vector<NetworkAccount> LocalNetwork::Friends() const {
    const auto self = LoggedIn();
    if (!self) return {};
    std::vector<NetworkAccount> friends;
    for (auto account : backend_->Accounts(network_)) {
        if (account.id == self->id) continue;
        account.token.clear();
        friends.push_back(std::move(account));
    }
    return friends;
}

void LocalAccountChooser::Describe(engine::Fields<LocalAccountChooser>& fields) {
    fields("rows", &LocalAccountChooser::rows);
    fields.Call("Choose", &LocalAccountChooser::Choose);
    fields.Call("NewAccount", &LocalAccountChooser::NewAccount);
    fields.Call("Cancel", &LocalAccountChooser::Cancel);
}

void LocalAccountChooser::Show(Network network, std::shared_ptr<CloudBackend> backend,
                               std::function<void(std::optional<NetworkAccount>)> chosen) {
    network_ = network;
    backend_ = std::move(backend);
    chosen_ = std::move(chosen);
    accounts_ = backend_->Accounts(network_);
    if (!rows) return;
    for (int row = 0; row < kRows; ++row) {
        engine::Object* slot = rows->Find(fmt::format("Account{}", row + 1));
        if (!slot) continue;
        const bool used = row < static_cast<int>(accounts_.size());
        slot->SetActive(used);
        if (!used) continue;
        const NetworkAccount& account = accounts_[static_cast<size_t>(row)];
        if (auto* name = slot->Find("Name"); name && name->Get<engine::Text>())
            name->Get<engine::Text>()->SetText(account.name);
        if (auto* picture = slot->Find("Picture"); picture && picture->Get<engine::Image>())
            picture->Get<engine::Image>()->SetSprite(
                fmt::format("accounts/avatar-{}", account.picture % kPictures + 1));
    }
}

void LocalAccountChooser::Choose(int row) {
    if (row < 0 || row >= static_cast<int>(accounts_.size())) return;
    End(accounts_[static_cast<size_t>(row)]);
}

void LocalAccountChooser::NewAccount() {
    if (!backend_) return End(std::nullopt);
    const size_t made = accounts_.size();
    const std::string name = fmt::format("{} {}", kNames[made % kNames.size()], made + 1);
    End(backend_->AddAccount(network_, name, static_cast<int>(made % kPictures)));
}

void LocalAccountChooser::Cancel() {
    End(std::nullopt);
}

void LocalAccountChooser::End(std::optional<NetworkAccount> account) {
    if (DestroyRequested() || GetObject().DestroyRequested()) return;
    auto chosen = std::move(chosen_);
    chosen_ = nullptr;
    engine::Destroy(GetObject());
    if (chosen)
        services::ServiceAnswers::Post(
            [chosen = std::move(chosen), account = std::move(account)]() mutable { chosen(std::move(account)); });
}

LocalAuth::LocalAuth(std::shared_ptr<CloudBackend> backend, std::shared_ptr<DeviceAccounts> device,
                     std::string cloudFolder)
    : backend_(std::move(backend)), device_(std::move(device)), cloudFolder_(std::move(cloudFolder)) {}

LocalAuth::~LocalAuth() {
    life_->alive = false;
}

std::optional<services::AuthUser> LocalAuth::CurrentUser() const {
    const auto uid = device_->Get(DeviceAccounts::kUserKey);
    return uid ? backend_->User(*uid) : std::nullopt;
}

void LocalAuth::Answer(Done done, std::function<std::optional<services::AuthUser>()> work) {
    services::ServiceAnswers::Post(
        [done = std::move(done), work = std::move(work)] {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "silent") return;
            if (outcome == "fail") return done(TaskOutcome::Faulted, std::nullopt);
            if (outcome == "cancel") return done(TaskOutcome::Canceled, std::nullopt);
            auto user = work();
            done(user ? TaskOutcome::Completed : TaskOutcome::Faulted, std::move(user));
        },
        life_);
}

void LocalAuth::SignIn(Network network, std::string_view token, Done done) {
    Answer(std::move(done), [this, network, token = std::string(token)]() -> std::optional<services::AuthUser> {
        const auto account = backend_->AccountOfToken(network, token);
        if (!account) return std::nullopt;
        auto user = backend_->UserOfIdentity({std::string(services::ProviderOf(network)), account->id});
        if (user) device_->Set(DeviceAccounts::kUserKey, user->uid);
        return user;
    });
}

void LocalAuth::Link(Network network, std::string_view token, Done done) {
    Answer(std::move(done), [this, network, token = std::string(token)]() -> std::optional<services::AuthUser> {
        const auto user = CurrentUser();
        const auto account = backend_->AccountOfToken(network, token);
        if (!user || !account) return std::nullopt;
        if (!backend_->AddIdentity(user->uid, {std::string(services::ProviderOf(network)), account->id}))
            return std::nullopt;
        return backend_->User(user->uid);
    });
}

void LocalAuth::Unlink(Network network, Done done) {
    Answer(std::move(done), [this, network]() -> std::optional<services::AuthUser> {
        const auto user = CurrentUser();
        if (!user || !backend_->RemoveIdentity(user->uid, services::ProviderOf(network))) return std::nullopt;
        return backend_->User(user->uid);
    });
}

void LocalAuth::SignOut() {
    device_->Set(DeviceAccounts::kUserKey, std::nullopt);
}

}  // namespace local
