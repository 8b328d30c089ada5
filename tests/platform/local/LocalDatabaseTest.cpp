/*
 * Checks a JSON tree stored in a folder, the access rules in front of it, and a database that
 * joins the two with the signed-in user. The first tests call the backend directly and get their
 * answers at once. The later ones go through the database, whose callbacks are only counted on
 * after an engine frame has run, so each step there is a call, a frame, then a look at the tree
 * through the backend. Sign-in state, scripted outcomes and the engine are shared by the whole
 * process, which is why the fixture sets them up and clears them around each test.
 */
#include "local/LocalDatabase.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../engine/storage/TempFolder.h"
#include "../../online/CloudFakes.h"
#include "engine/core/Engine.h"
#include "local/CloudBackend.h"
#include "local/GiftDelivery.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

using local::CloudBackend;
using local::LocalDatabase;
using services::AuthUser;
using services::TaskOutcome;
using testing_support::FakeAuth;
using testing_support::TempFolder;
using Access = LocalDatabase::Access;

namespace {

// Without a second argument the user owns no platform identity, which is enough for rules that
// compare only the uid.
AuthUser Cook(const std::string& uid, std::vector<services::Identity> identities = {}) {
    return {uid, std::move(identities)};
}

// Nulls and empty objects aren't stored, so "n" and "e" are missing from what is read back, and
// the keys return in sorted order whatever order they were written in.
TEST(CloudBackendTest, KeepsAJsonTreeThatArraysAndPartialWritesRoundTrip) {
    TempFolder folder("cloud");
    CloudBackend backend(folder.Path().string());
    ASSERT_TRUE(backend.SetNode("users/a", R"({"devID":"d","sum":[1,2,3,4],"n":null,"e":{},"m":{"Map01":true}})"));
    EXPECT_EQ(**backend.GetNode("users/a"), R"({"devID":"d","m":{"Map01":true},"sum":[1,2,3,4]})");
    // An array element is addressed by its index as a path part: index 2 turns [1,2,3,4] into
    // [1,2,500,4], and the node still reads as an array.
    ASSERT_TRUE(backend.SetNode("users/a/sum/2", "500"));
    EXPECT_EQ(**backend.GetNode("users/a/sum"), "[1,2,500,4]");
    // A write below a value replaces the value with an object.
    ASSERT_TRUE(backend.SetNode("users/a/devID/x", "1"));
    EXPECT_EQ(**backend.GetNode("users/a/devID"), R"({"x":1})");
    // The outer optional tells whether the backend could do the work, the inner bool whether there
    // was a node to remove, so a repeated removal is a success that answers false.
    EXPECT_EQ(backend.RemoveNode("users/a"), std::optional(true));
    EXPECT_EQ(backend.RemoveNode("users/a"), std::optional(false));
    // GetNode has the same two layers: a filled outer optional around an empty inner one means the
    // read worked and found nothing.
    const auto missing = backend.GetNode("users/a");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing);
    // Neighbours whose names only start alike are left alone.
    ASSERT_TRUE(backend.SetNode("users/ab", "1"));
    ASSERT_TRUE(backend.SetNode("users/a", "2"));
    EXPECT_EQ(**backend.GetNode("users/ab"), "1");
    // Refused in turn are broken JSON, a path part with a dot and an object key with a slash. The
    // last check shows that none of them disturbed the stored "2".
    EXPECT_FALSE(backend.SetNode("users/a", "{not json"));
    EXPECT_FALSE(backend.SetNode("users/a.b", "1"));
    EXPECT_FALSE(backend.SetNode("users/a", R"({"bad/key":1})"));
    EXPECT_EQ(**backend.GetNode("users/a"), "2");
}

TEST(CloudBackendTest, TwoGamesOnOneFolderShareTheTreeAndTheQueryUsesTheChildOrder) {
    TempFolder folder("cloud");
    // Both backends stay open on the one folder while writes alternate between them, so neither
    // may answer from a copy of the tree that the other has since changed.
    CloudBackend one(folder.Path().string()), two(folder.Path().string());
    const char* scores = "leaderboards/leaderboard_weekly/scores";
    ASSERT_TRUE(one.SetNode(std::string(scores) + "/u1", R"({"earnCoin":-50,"userName":"A"})"));
    ASSERT_TRUE(two.SetNode(std::string(scores) + "/u2", R"({"earnCoin":-900,"userName":"B"})"));
    ASSERT_TRUE(one.SetNode(std::string(scores) + "/u3", R"({"earnCoin":-300,"userName":"C"})"));
    // The order is ascending by the child's value and the limit applies after sorting: -900, -300,
    // -50 cut to two leaves u2 and u3. Ordering by key would have given u1 and u2.
    const auto top = two.Query(scores, "earnCoin", 2);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 2u);
    EXPECT_EQ((*top)[0].first, "u2");
    EXPECT_EQ((*top)[1].first, "u3");
    EXPECT_EQ(one.Query(scores, "earnCoin", 100)->size(), 3u);
}

// Looking up an unknown identity creates its user, and later lookups return that same uid. Adding
// an identity the user already has succeeds, while one held by another user must first be removed
// there.
TEST(CloudBackendTest, UsersOwnTheirIdentitiesAndALinkToAnotherOwnersIdentityIsRefused) {
    TempFolder folder("cloud");
    CloudBackend backend(folder.Path().string());
    const services::Identity social{"facebook.com", "11"}, games{"playgames.google.com", "22"};
    const auto first = backend.UserOfIdentity(social);
    ASSERT_TRUE(first);
    EXPECT_EQ(backend.UserOfIdentity(social)->uid, first->uid);
    const auto other = backend.UserOfIdentity(games);
    ASSERT_TRUE(other);
    EXPECT_NE(other->uid, first->uid);
    EXPECT_FALSE(backend.AddIdentity(first->uid, games));
    EXPECT_TRUE(backend.AddIdentity(first->uid, social));
    EXPECT_TRUE(backend.RemoveIdentity(other->uid, "playgames.google.com"));
    EXPECT_TRUE(backend.AddIdentity(first->uid, games));
    // The list keeps the order in which identities were linked and holds "social" once, although
    // it was added again above.
    EXPECT_EQ(backend.User(first->uid)->identities, (std::vector<services::Identity>{social, games}));
}

// Allowed is called without any database or stored data, so each decision here follows from the
// user, the kind of access, the path and the JSON alone.
TEST(LocalDatabaseRulesTest, EachNodeIsReachedOnlyByWhomTheRulesAllow) {
    const AuthUser me = Cook("me", {{"facebook.com", "fb1"}});
    const std::optional<AuthUser> signedOut;
    // One question to the rules with its expected answer. The JSON matters for writes, where the
    // decision can depend on the value, and is left blank for reads and removals.
    struct Case {
        std::optional<AuthUser> user;
        Access access;
        const char* path;
        const char* json;
        bool allowed;
    };
    // Rows differ from a neighbour in one respect, so a failing row points at one rule. Linking
    // fb1 works only with the user's own uid as the value and under the platform that identity
    // belongs to: the same id under playservices is refused. Gifts are split by direction: a user
    // writes those they send, but may only read and remove those they receive. A path that no rule
    // covers is refused.
    const Case cases[] = {
        {signedOut, Access::Read, "users/me", "", false},
        {me, Access::Read, "users/me", "", true},
        {me, Access::Write, "users/me", "{}", true},
        {me, Access::Read, "users/you", "", false},
        {me, Access::Write, "users/you/sum", "[1]", false},
        {me, Access::Read, "users/you/sum", "", true},
        {me, Access::Read, "users/you/devID", "", false},
        {me, Access::Write, "platforms/facebook/fb1/firebaseuid", "\"me\"", true},
        {me, Access::Write, "platforms/facebook/fb1/firebaseuid", "\"you\"", false},
        {me, Access::Write, "platforms/facebook/fb2/firebaseuid", "\"me\"", false},
        {me, Access::Write, "platforms/playservices/fb1/firebaseuid", "\"me\"", false},
        {me, Access::Read, "platforms/facebook/fb2/firebaseuid", "", true},
        {me, Access::Write, "leaderboards/leaderboard_weekly/scores/me", "{}", true},
        {me, Access::Write, "leaderboards/leaderboard_weekly/scores/you", "{}", false},
        {me, Access::Read, "leaderboards/leaderboard_weekly/scores", "", true},
        {me, Access::Write, "leaderboards/leaderboard_weekly/stats", "{}", false},
        {me, Access::Read, "rewards/received/me", "", true},
        {me, Access::Remove, "rewards/received/me/g1", "", true},
        {me, Access::Read, "rewards/received/you", "", false},
        {me, Access::Remove, "rewards/received/you/g1", "", false},
        {me, Access::Write, "rewards/received/me/g1", "{}", false},
        {me, Access::Write, "rewards/sent/me/100", "{}", true},
        {me, Access::Write, "rewards/sent/you/100", "{}", false},
        {me, Access::Write, "elsewhere", "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalDatabase::Allowed(c.user, c.access, c.path, c.json), c.allowed) << c.path << " " << c.json;
}

// Gives each test an empty tree, a database on it and a replaceable signed-in user. Tests change
// the user through the auth pointer and use the backend to prepare or inspect nodes without
// passing the access rules.
class LocalDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        local::ScriptedOutcomes::Clear();
        auto fake = std::make_unique<FakeAuth>();
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
        // It must not be used once TearDown has replaced the service.
        auth = fake.get();
        services::AuthService::Set(std::move(fake));
    }
    void TearDown() override {
        services::AuthService::Set(nullptr);
        local::ScriptedOutcomes::Clear();
        engine::Engine::Reset();
    }

    // Members are built in this order and destroyed in reverse: the backend needs the folder's
    // path, and the folder must outlive both the backend and the database.
    TempFolder folder{"cloud"};
    std::shared_ptr<CloudBackend> backend = std::make_shared<CloudBackend>(folder.Path().string());
    LocalDatabase database{backend};
    FakeAuth* auth = nullptr;
};

// Both writes are queued before any frame runs, so by the time they are answered the signed-in
// user is already "b". The first must still count as a write by "a" and succeed, while the second
// is refused for writing to another user's node.
TEST_F(LocalDatabaseTest, AWriteActsAsTheUserWhoCalledItEvenAfterASignOut) {
    auth->user = Cook("a");
    std::vector<TaskOutcome> outcomes;
    database.Set("users/a", R"({"devID":"A"})", [&](TaskOutcome outcome) { outcomes.push_back(outcome); });
    auth->user = Cook("b");
    database.Set("users/a", R"({"devID":"B"})", [&](TaskOutcome outcome) { outcomes.push_back(outcome); });
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(outcomes, (std::vector<TaskOutcome>{TaskOutcome::Completed, TaskOutcome::Faulted}));
    EXPECT_EQ(**backend->GetNode("users/a"), R"({"devID":"A"})");
}

TEST_F(LocalDatabaseTest, ScriptedFailuresAndSilenceLeaveTheTreeUntouched) {
    auth->user = Cook("a");
    ASSERT_TRUE(backend->SetNode("users/a", "1"));
    // Counts callbacks, since a callback that never ran would also never fail the checks inside
    // it.
    int answers = 0;
    local::ScriptedOutcomes::Set(LocalDatabase::kServiceName, "fail");
    database.Set("users/a", "2", [&](TaskOutcome outcome) {
        ++answers;
        EXPECT_EQ(outcome, TaskOutcome::Faulted);
    });
    database.Get("users/a", [&](TaskOutcome outcome, const std::optional<std::string>& json) {
        ++answers;
        EXPECT_EQ(outcome, TaskOutcome::Faulted);
        EXPECT_FALSE(json);
    });
    // Delivers both failed answers before the script changes, so that the silence below concerns
    // the removal alone.
    engine::Engine::Frame(1.0 / 60);
    local::ScriptedOutcomes::Set(LocalDatabase::kServiceName, "silent");
    database.Remove("users/a", [&](TaskOutcome, bool) { ++answers; });
    // Ten frames leave room for a late answer. The count stays at two: one for the write, one for
    // the read.
    for (int frame = 0; frame < 10; ++frame) engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(**backend->GetNode("users/a"), "1");
}

// In a sent gift "ftuid" names the receiver, in a delivered one the sender. The test signs in as
// the sender, because the rules let users write only below their own "sent" node.
TEST_F(LocalDatabaseTest, ASentGiftReachesItsFriendOnceWithItsRewardAndOnlyThen) {
    const auto a = backend->UserOfIdentity({"facebook.com", "fa"});
    const auto b = backend->UserOfIdentity({"facebook.com", "fb"});
    ASSERT_TRUE(a && b);
    auth->user = *a;
    const std::string gift = nlohmann::json{{"type", "trade"}, {"ftuid", b->uid}}.dump();
    // A null callback is accepted for callers that don't wait for the outcome; the result is read
    // from the tree instead.
    database.Set("rewards/sent/" + a->uid + "/100", gift, nullptr);
    // Neither to oneself nor to nobody, nor a kind the backend does not send.
    database.Set("rewards/sent/" + a->uid + "/101", nlohmann::json{{"type", "trade"}, {"ftuid", a->uid}}.dump(),
                 nullptr);
    database.Set("rewards/sent/" + a->uid + "/102", nlohmann::json{{"type", "trade"}, {"ftuid", "nobody"}}.dump(),
                 nullptr);
    database.Set("rewards/sent/" + a->uid + "/103", nlohmann::json{{"type", "gold"}, {"ftuid", b->uid}}.dump(),
                 nullptr);
    engine::Engine::Frame(1.0 / 60);
    const auto received = backend->GetNode("rewards/received/" + b->uid);
    ASSERT_TRUE(received && *received);
    const auto gifts = nlohmann::json::parse(**received);
    ASSERT_EQ(gifts.size(), 1u) << gifts.dump();
    // The delivered key joins the sent key and the sender's uid, here "100-" and the uid of a, so
    // gifts sent under the same number by different friends don't collide.
    const auto& delivered = gifts.at("100-" + a->uid);
    EXPECT_EQ(delivered.at("ftuid"), a->uid);
    EXPECT_EQ(delivered.at("value").at("amount"), local::GiftDelivery::kTradeGiftCoins);
    // A delivered gift leaves the sender's list, which keeps it from being delivered again. The
    // one addressed to nobody stays where it was written.
    EXPECT_FALSE(*backend->GetNode("rewards/sent/" + a->uid + "/100"));
    EXPECT_TRUE(*backend->GetNode("rewards/sent/" + a->uid + "/102"));
    EXPECT_FALSE(*backend->GetNode("rewards/received/" + a->uid));
}

}  // namespace
