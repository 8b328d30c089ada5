/*
 * Serves the realtime database's operations from the cloud backend's tree. Each public operation
 * settles its permission at once through Allowed, then posts its work through Answer. When the
 * answer is due, Answer looks at the scripted outcome and the network before it runs the work,
 * which does the weekly board's upkeep first and then touches the tree. A refused operation takes
 * the same delayed route and ends as Faulted, so callers do not get a refusal earlier than any
 * other answer.
 */
#include "LocalDatabase.h"

#include <nlohmann/json.hpp>

#include "GiftDelivery.h"
#include "ScriptedOutcomes.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::TaskOutcome;

namespace {

constexpr std::string_view kUsers = "users";
constexpr std::string_view kSummary = "sum";
constexpr std::string_view kPlatforms = "platforms";
constexpr std::string_view kPlatformUid = "firebaseuid";
constexpr std::string_view kLeaderboards = "leaderboards";
constexpr std::string_view kWeekly = "leaderboard_weekly";
constexpr std::string_view kScores = "scores";
constexpr std::string_view kStats = "stats";
constexpr std::string_view kRewards = "rewards";
constexpr std::string_view kReceived = "received";
constexpr std::string_view kSent = "sent";

// The provider of a platform map's network key.
std::string_view ProviderOfPlatform(std::string_view key) {
    if (key == "facebook") return services::ProviderOf(services::Network::SocialNetwork);
    if (key == "playservices") return services::ProviderOf(services::Network::GameServices);
    return {};
}

// Both parts must match the same identity. A network ProviderOfPlatform does not know gives an
// empty provider, which matches no identity that names one.
bool HoldsIdentity(const services::AuthUser& user, std::string_view provider, std::string_view id) {
    return std::ranges::any_of(
        user.identities, [&](const services::Identity& held) { return held.provider == provider && held.id == id; });
}

// The stored value is JSON, so for uid u1 the text must be "u1" with its quotes. Parsing without
// exceptions turns malformed text into a discarded value, which is not a string and is refused.
bool IsOwnUidText(std::string_view json, std::string_view uid) {
    const auto value = nlohmann::json::parse(json, nullptr, false);
    return value.is_string() && value.get<std::string>() == uid;
}

// The user an operation acts as: the one signed in when it is called.
std::optional<services::AuthUser> SignedIn() {
    auto* auth = services::AuthService::Get();
    return auth ? auth->CurrentUser() : std::nullopt;
}

}  // namespace

// backend_ has to be declared before board_, which is built from the member because the parameter
// is already moved from. The backend must not be null.
LocalDatabase::LocalDatabase(std::shared_ptr<CloudBackend> backend) : backend_(std::move(backend)), board_(*backend_) {}

// Posted work holds a bare this. The Life object handed over with it is shared and outlives this
// one, so it can still tell that the owner is gone.
LocalDatabase::~LocalDatabase() {
    life_->alive = false;
}

// Works on the path's keys from the root down and refuses whatever no rule grants.
bool LocalDatabase::Allowed(const std::optional<services::AuthUser>& user, Access access, std::string_view path,
                            std::string_view json) {
    if (!user || user->uid.empty()) return false;
    const auto keys = CloudBackend::KeysOf(path);
    const std::string_view me = user->uid;
    // A key past the end reads as empty, so a rule can look deeper than the path goes. Rules that
    // compare a key with the user's id also test the length.
    const auto at = [&](size_t index) { return index < keys.size() ? keys[index] : std::string_view(); };
    // Covers everything below the user's node. The bare "users" path has one key and falls through
    // to the final refusal, so nobody can read or query all users at once.
    if (at(0) == kUsers && keys.size() >= 2) return at(1) == me || (access == Access::Read && at(2) == kSummary);
    if (at(0) == kPlatforms) {
        if (access == Access::Read) return true;
        // Exactly four keys, as in platforms/facebook/ID/firebaseuid, so neither a parent nor a
        // child of that value can be written. Remove is refused here.
        return access == Access::Write && keys.size() == 4 && at(3) == kPlatformUid &&
               HoldsIdentity(*user, ProviderOfPlatform(at(1)), at(2)) && IsOwnUidText(json, me);
    }
    if (at(0) == kLeaderboards && at(1) == kWeekly) {
        // Reading needs "scores" or "stats" as the third key, so the board's root is refused.
        // Statistics are not open to any user's write.
        if (access == Access::Read) return at(2) == kScores || at(2) == kStats;
        return at(2) == kScores && keys.size() >= 4 && at(3) == me;
    }
    if (at(0) == kRewards) {
        // The words "received" and "sent" are tested before the key is taken as a user's id. The
        // user may read or remove their whole received node, but sending needs a fourth key for
        // the gift.
        if (at(1) == kReceived) return access != Access::Write && keys.size() >= 3 && at(2) == me;
        if (at(1) == kSent) return access == Access::Write && keys.size() >= 4 && at(2) == me;
        return access == Access::Write && keys.size() >= 3 && at(1) == me;
    }
    return false;
}

// Runs before the operation touches the tree, so that a read, a write or a query meets the board
// as Keep leaves it.
void LocalDatabase::KeepBoard(std::string_view path) {
    if (WeeklyBoard::Concerns(path)) board_.Keep(path, engine::Clock::Now());
}

// Only one of the two callables runs, or neither when "silent". The script is read when the answer
// is due, so a change made after the call still counts. It also comes before the network test:
// "cancel" answers Canceled even when offline.
template <class Work, class Failed>
void LocalDatabase::Answer(Work work, Failed failed) {
    services::ServiceAnswers::Post(
        [work = std::move(work), failed = std::move(failed)]() mutable {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "silent") return;
            if (outcome == "fail") return failed(TaskOutcome::Faulted);
            if (outcome == "cancel") return failed(TaskOutcome::Canceled);
            if (!engine::App::InternetReachable()) return failed(TaskOutcome::Faulted);
            work();
        },
        life_);
}

// Needs a callback, as done is called untested. The path is copied to a string because the
// caller's view may be gone by the time the answer runs.
void LocalDatabase::Get(std::string_view path, Read done) {
    const bool allowed = Allowed(SignedIn(), Access::Read, path);
    auto failed = [done](TaskOutcome outcome) { done(outcome, std::nullopt); };
    Answer(
        [this, allowed, path = std::string(path), done]() {
            if (!allowed) return done(TaskOutcome::Faulted, std::nullopt);
            KeepBoard(path);
            auto node = backend_->GetNode(path);
            if (!node) return done(TaskOutcome::Faulted, std::nullopt);
            done(TaskOutcome::Completed, std::move(*node));
        },
        failed);
}

// The backend's own work on a write: a sent gift goes on to its receiver.
void LocalDatabase::AfterWrite(std::string_view path, std::string_view json) {
    const auto keys = CloudBackend::KeysOf(path);
    // Only a write at the gift itself delivers: rewards/sent/u1/g7 passes u1, g7 and the JSON on,
    // while a deeper path is stored without delivery.
    if (keys.size() == 4 && keys[0] == kRewards && keys[1] == kSent)
        GiftDelivery::Deliver(*backend_, keys[2], keys[3], json);
}

void LocalDatabase::Set(std::string_view path, std::string json, Write done) {
    const bool allowed = Allowed(SignedIn(), Access::Write, path, json);
    Answer(
        [this, allowed, path = std::string(path), json = std::move(json), done]() {
            if (allowed) KeepBoard(path);
            // The && keeps a refused write from the tree, and AfterWrite runs only once the node
            // is stored, so no gift is delivered from a failed write.
            const bool written = allowed && backend_->SetNode(path, json);
            if (written) AfterWrite(path, json);
            if (done) done(written ? TaskOutcome::Completed : TaskOutcome::Faulted);
        },
        [done](TaskOutcome outcome) {
            if (done) done(outcome);
        });
}

void LocalDatabase::Remove(std::string_view path, Removed done) {
    const bool allowed = Allowed(SignedIn(), Access::Remove, path);
    Answer(
        [this, allowed, path = std::string(path), done]() {
            if (allowed) KeepBoard(path);
            // Three results: empty means refused or failed and answers Faulted, while true and
            // false both answer Completed and go on to the caller. The test in the next line is
            // for presence, not for the value.
            const auto existed = allowed ? backend_->RemoveNode(path) : std::nullopt;
            if (done) done(existed ? TaskOutcome::Completed : TaskOutcome::Faulted, existed.value_or(false));
        },
        [done](TaskOutcome outcome) {
            if (done) done(outcome, false);
        });
}

// The rule is checked against the queried path itself, not against each row, so the whole list
// must be readable to the user. An empty result from the backend is Faulted, unlike a list with no
// rows.
void LocalDatabase::QueryOrderedByChild(std::string_view path, std::string_view child, int limit, Rows done) {
    const bool allowed = Allowed(SignedIn(), Access::Read, path);
    Answer(
        [this, allowed, path = std::string(path), child = std::string(child), limit, done]() {
            if (allowed) KeepBoard(path);
            auto rows = allowed ? backend_->Query(path, child, limit) : std::nullopt;
            if (!rows) return done(TaskOutcome::Faulted, {});
            done(TaskOutcome::Completed, std::move(*rows));
        },
        [done](TaskOutcome outcome) { done(outcome, {}); });
}

}  // namespace local
