/*
 * Answers login, friends, scores, pictures and authentication out of the shared backend and the
 * few ids the device remembers. A login posts its work, shows the chooser in the active scene, and
 * gets the pick back through a callback that stores the account's id on the device before
 * answering. The token of that account is what signing in or linking then resolves to a backend
 * user. Work posted through ServiceAnswers reads its scripted outcome when it runs, not when it
 * was asked for. LocalNetwork and LocalAuth each clear a shared life flag when destroyed.
 */
#include "LocalAccounts.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "ScriptedOutcomes.h"
#include "WeeklyBoard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "services/DatabaseService.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::Network;
using services::NetworkAccount;
using services::TaskOutcome;

ENGINE_TYPE(LocalAccountChooser);

namespace {

// The device key that holds a network's chosen account id. Chosen, LoggedIn and LogOut all go
// through it, so changing it makes accounts already remembered look logged out.
std::string DeviceKey(Network network) {
    return std::string(services::ProviderOf(network));
}

// What a picture path of the graph asks for: "{who}/picture?{query}", where who is "/me" or an
// account id and the query holds the width among other fields.
struct PictureAsked {
    std::string who;
    int width = 0;
};

// For "/me/picture?type=square&width=128" the marker is found at 3, so who is "/me" and the width
// 128. A path that starts with the marker names nobody and is refused. When width is given twice
// the last one counts.
std::optional<PictureAsked> ReadPicturePath(std::string_view path) {
    constexpr std::string_view kPicture = "/picture?";
    const size_t at = path.find(kPicture);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    PictureAsked asked{std::string(path.substr(0, at)), 0};
    std::string_view query = path.substr(at + kPicture.size());
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view field = query.substr(0, amp);
        // The last field has to leave an empty view: npos + 1 wraps to 0, so taking the substring
        // there would give the whole query again and the loop would not end.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (!field.starts_with("width=")) continue;
        const std::string_view digits = field.substr(std::string_view("width=").size());
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), asked.width);
        // from_chars stops at the first character that is no digit, so the end is compared too:
        // "64px" is refused rather than read as 64. An empty or overflowing number comes back as
        // an error.
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    }
    // This also refuses a query without a width, which is still 0 here, and a negative one, which
    // from_chars accepts.
    if (asked.width < LocalNetwork::kMinPictureWidth || asked.width > LocalNetwork::kMaxPictureWidth)
        return std::nullopt;
    return asked;
}

// The game keeps each network account's backend user under this map, and each user's week on
// the board under the board's scores, negated so that the board's ascending order is best first.
std::string_view PlatformKey(Network network) {
    return network == Network::SocialNetwork ? "facebook" : "playservices";
}

// Two lookups: the account leads to its backend uid, and the uid to its entry on the board. A
// missing or malformed step gives no score instead of an error, so one broken record costs only
// its own account's place in Scores.
std::optional<int> WeeklyScore(CloudBackend& backend, Network network, std::string_view accountId) {
    const auto uidNode = backend.GetNode(fmt::format("platforms/{}/{}/firebaseuid", PlatformKey(network), accountId));
    // The node comes in two layers, and both are tested before the double dereference below.
    if (!uidNode || !*uidNode) return std::nullopt;
    // With exceptions turned off, bad JSON parses to a discarded value, which then fails the type
    // test that follows.
    const nlohmann::json uid = nlohmann::json::parse(**uidNode, nullptr, false);
    // The uid becomes part of the next path, so it has to pass as a key first.
    if (!uid.is_string() || !services::DatabaseService::IsValidKey(uid.get<std::string>())) return std::nullopt;
    const auto entry = backend.GetNode(fmt::format("{}/{}", WeeklyBoard::kScores, uid.get<std::string>()));
    if (!entry || !*entry) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(**entry, nullptr, false);
    if (!json.is_object() || !json.contains(WeeklyBoard::kScoreChild)) return std::nullopt;
    const nlohmann::json& coins = json[std::string(WeeklyBoard::kScoreChild)];
    if (!coins.is_number()) return std::nullopt;
    // Undoes the board's negation: a stored -250 is 250 coins. Reading a double takes whole and
    // fractional numbers alike, and the cast drops the fraction.
    return -static_cast<int>(coins.get<double>());
}

}  // namespace

LocalNetwork::LocalNetwork(Network network, std::shared_ptr<CloudBackend> backend,
                           std::shared_ptr<DeviceAccounts> device)
    : network_(network), backend_(std::move(backend)), device_(std::move(device)) {}

// The chooser hangs in the scene and can outlast this network, so its callback looks at this flag
// before it calls Chosen.
LocalNetwork::~LocalNetwork() {
    life_->alive = false;
}

// The permissions are ignored. Once the chooser is up, done waits inside its callback until a row,
// a new account or the close button ends it. Without an active scene or the template the login
// faults.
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
            // The callback holds its own share of the flag, because reading life_ through a
            // network already destroyed would itself be invalid.
            shown->Show(network_, backend_, [this, done = std::move(done), life = life_](auto account) mutable {
                if (life->alive) Chosen(std::move(account), done);
            });
        },
        life_);
}

void LocalNetwork::Chosen(std::optional<NetworkAccount> account, const Done& done) {
    if (!account) return done(TaskOutcome::Canceled, std::nullopt);
    // Stored before done is called, so that a handler asking LoggedIn at once finds the new
    // account.
    device_->Set(DeviceKey(network_), account->id);
    done(TaskOutcome::Completed, std::move(account));
}

// Only the id is kept on the device and the account is fetched anew each time, so an id for which
// the backend returns no account counts as logged out.
std::optional<NetworkAccount> LocalNetwork::LoggedIn() const {
    const auto id = device_->Get(DeviceKey(network_));
    return id ? backend_->Account(network_, *id) : std::nullopt;
}

void LocalNetwork::LogOut() {
    device_->Set(DeviceKey(network_), std::nullopt);
}

// Empty when nobody is logged in. The accounts are copies, so clearing a token here changes
// nothing in the backend.
std::vector<NetworkAccount> LocalNetwork::Friends() const {
    const auto self = LoggedIn();
    if (!self) return {};
    std::vector<NetworkAccount> friends;
    for (auto account : backend_->Accounts(network_)) {
        if (account.id == self->id) continue;
        // SignIn and Link take a token as proof of an account, so a friend's must not be handed
        // out.
        account.token.clear();
        friends.push_back(std::move(account));
    }
    return friends;
}

// The player and the friends, best first. Accounts without a score are left out, the player's own
// included.
std::vector<services::NetworkScore> LocalNetwork::Scores() const {
    const auto self = LoggedIn();
    if (!self) return {};
    std::vector<NetworkAccount> accounts = Friends();
    accounts.insert(accounts.begin(), *self);
    // Friends has cleared the others' tokens; the player's own was just inserted and still has
    // one.
    accounts.front().token.clear();
    std::vector<services::NetworkScore> scores;
    for (auto& account : accounts)
        if (const auto score = WeeklyScore(*backend_, network_, account.id))
            scores.push_back({std::move(account), *score});
    // Stability matters for ties: the player was put first, so with 300 against friends at 500 and
    // 300 the order is friend, player, friend.
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return scores;
}

// The path is copied because the work runs after the caller's view may be gone. Being logged out,
// a malformed path, another account's id and a scripted "fail" all answer none; "cancel" has no
// branch here and draws the picture as usual.
void LocalNetwork::PictureRequest(std::string_view path, PictureDone done) {
    services::ServiceAnswers::Post(
        [this, path = std::string(path), done = std::move(done)] {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "silent") return;
            const auto account = LoggedIn();
            const auto asked = ReadPicturePath(path);
            if (outcome == "fail" || !account || !asked) return done(std::nullopt);
            if (asked->who != "/me" && asked->who != account->id) return done(std::nullopt);
            done(engine::Sprites::RenderPng(PictureSprite(account->picture), asked->width));
        },
        life_);
}

// Maps any number onto avatars 1 to 6. The second remainder is for negatives: -1 stays -1, becomes
// 5 with the count added, and gives avatar 6; 7 gives avatar 2.
std::string LocalNetwork::PictureSprite(int picture) {
    const int count = LocalAccountChooser::kPictures;
    return fmt::format("accounts/avatar-{}", (picture % count + count) % count + 1);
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
    // A list taken once, so that a tapped row means the account painted on it even if the backend
    // gains others meanwhile.
    accounts_ = backend_->Accounts(network_);
    if (!rows) return;
    for (int row = 0; row < kRows; ++row) {
        // Slots are named from 1 while rows count from 0: row 0 fills "Account1". A slot missing
        // from the template is skipped.
        engine::Object* slot = rows->Find(fmt::format("Account{}", row + 1));
        if (!slot) continue;
        const bool used = row < static_cast<int>(accounts_.size());
        slot->SetActive(used);
        if (!used) continue;
        const NetworkAccount& account = accounts_[static_cast<size_t>(row)];
        if (auto* name = slot->Find("Name"); name && name->Get<engine::Text>())
            name->Get<engine::Text>()->SetText(account.name);
        if (auto* picture = slot->Find("Picture"); picture && picture->Get<engine::Image>())
            picture->Get<engine::Image>()->SetSprite(LocalNetwork::PictureSprite(account.picture));
    }
}

// Checked against the accounts and not against kRows: with two accounts, row 2 is ignored and the
// chooser stays open.
void LocalAccountChooser::Choose(int row) {
    if (row < 0 || row >= static_cast<int>(accounts_.size())) return;
    End(accounts_[static_cast<size_t>(row)]);
}

// Names and pictures wrap separately, the number does not: with 8 accounts made, the next is "Ayla
// 9" with picture 2. Before Show has given a backend this ends as a cancel.
void LocalAccountChooser::NewAccount() {
    if (!backend_) return End(std::nullopt);
    const size_t made = accounts_.size();
    const std::string name = fmt::format("{} {}", kNames[made % kNames.size()], made + 1);
    End(backend_->AddAccount(network_, name, static_cast<int>(made % kPictures)));
}

void LocalAccountChooser::Cancel() {
    End(std::nullopt);
}

// The one way out of the chooser. The first call wins; later taps meet the destroy request and
// return, so the callback runs at most once.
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

// A scripted "silent", "fail" or "cancel" returns before the work, so it changes neither the
// backend nor the device. Work that yields no user is reported as Faulted.
void LocalAuth::Answer(Done done, std::function<std::optional<services::AuthUser>()> work) {
    services::ServiceAnswers::Post(
        [done = std::move(done), work = std::move(work)] {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "silent") return;
            if (outcome == "fail") return done(TaskOutcome::Faulted, std::nullopt);
            if (outcome == "cancel") return done(TaskOutcome::Canceled, std::nullopt);
            auto user = work();
            // An optional that was moved from still says it has a value, so the outcome is right
            // whichever argument is evaluated first.
            done(user ? TaskOutcome::Completed : TaskOutcome::Faulted, std::move(user));
        },
        life_);
}

// Resolves the token to an account and the account's identity to a user. The device is written
// only on success, so a failed sign-in leaves the earlier user signed in.
void LocalAuth::SignIn(Network network, std::string_view token, Done done) {
    Answer(std::move(done), [this, network, token = std::string(token)]() -> std::optional<services::AuthUser> {
        const auto account = backend_->AccountOfToken(network, token);
        if (!account) return std::nullopt;
        auto user = backend_->UserOfIdentity({std::string(services::ProviderOf(network)), account->id});
        if (user) device_->Set(DeviceAccounts::kUserKey, user->uid);
        return user;
    });
}

// The current user is read when the work runs, so signing out in between makes the link fault.
void LocalAuth::Link(Network network, std::string_view token, Done done) {
    Answer(std::move(done), [this, network, token = std::string(token)]() -> std::optional<services::AuthUser> {
        const auto user = CurrentUser();
        const auto account = backend_->AccountOfToken(network, token);
        if (!user || !account) return std::nullopt;
        if (!backend_->AddIdentity(user->uid, {std::string(services::ProviderOf(network)), account->id}))
            return std::nullopt;
        // Fetched again because the user read above predates the new identity.
        return backend_->User(user->uid);
    });
}

// Removes only the backend identity; the network's own login on the device stays until LogOut.
void LocalAuth::Unlink(Network network, Done done) {
    Answer(std::move(done), [this, network]() -> std::optional<services::AuthUser> {
        const auto user = CurrentUser();
        if (!user || !backend_->RemoveIdentity(user->uid, services::ProviderOf(network))) return std::nullopt;
        return backend_->User(user->uid);
    });
}

// Takes effect at once, without a posted answer or a scripted outcome.
void LocalAuth::SignOut() {
    device_->Set(DeviceAccounts::kUserKey, std::nullopt);
}

}  // namespace local
