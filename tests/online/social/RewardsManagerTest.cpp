/*
 * Drives the gift inbox through refreshes, claims and a wiped save, against a fake cloud database.
 * MergeReceived fills the inbox, while the cloud copy of a gift is set separately in
 * database->nodes, so a test can make the two disagree. A claim answers through a callback once
 * frames have run. The outcome is then read from the manager, the save and the coin count.
 */
#include "online/social/RewardsManager.h"

#include "SocialFixture.h"

using data::CurrencyReward;
using data::GiftRewardData;
using data::GiftRewardInbox;
using data::MoneyType;
using data::SaveManager;
using online::GiftMap;
using online::RewardsManager;
using services::TaskOutcome;

namespace {

// The cloud side of the gift that the claim tests hold locally as Gift("cook-b", 50); sender and
// amount agree in both.
constexpr const char* kGiftJson = R"({"type":"trade","ftuid":"cook-b","value":{"type":0,"amount":50}})";

GiftRewardData Gift(const std::string& from, int coins) {
    return {"trade", from, CurrencyReward(MoneyType::Coin, coins, false, false)};
}

class RewardsManagerTest : public online::testing::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        manager = &scene.Root().AddChild("Social").Add<RewardsManager>();
        // The base SetUp has already activated the scene, so a manager added afterwards gets a
        // frame of its own before a test calls it.
        Frames(1);
    }
    // Reads the keys from the save rather than from the manager, in stored order, so it shows what
    // was really persisted. With nothing saved the list is empty.
    static std::vector<std::string> SavedKeys() {
        std::vector<std::string> keys;
        const auto saved = SaveManager::GetTheObject<GiftRewardInbox>(SaveManager::kRewardsData);
        if (saved)
            for (const auto& [key, gift] : *saved) keys.push_back(key);
        return keys;
    }

    RewardsManager* manager = nullptr;
};

TEST_F(RewardsManagerTest, ARefreshMergesByKeyAndKeepsGiftsTheCloudNoLongerHolds) {
    manager->MergeReceived(GiftMap{{"b", Gift("f", 1)}, {"c", Gift("f", 2)}});
    int raised = 0;
    // Added after the first merge, so raised can only come from the second one.
    RewardsManager::OnRewardsDataChange.Add([&](const GiftRewardInbox& inbox) { raised = int(inbox.Count()); });
    // "b" is in both maps and keeps its place but takes the new sender "g"; "c" is missing here
    // and stays; "a" is new and goes to the end. That gives b, c, a and a count of 3.
    manager->MergeReceived(GiftMap{{"a", Gift("f", 3)}, {"b", Gift("g", 4)}});
    EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(manager->RewardsData().Find("b")->ftuid, "g");
    EXPECT_EQ(raised, 3);
}

// A gift pays only when this claim took it from the cloud; one that another device took already
// leaves this inbox and pays nothing; a failed removal keeps it for another try.
TEST_F(RewardsManagerTest, AClaimPaysOnlyWhenItsOwnRemovalTookTheGift) {
    struct Case {
        bool inCloud;
        TaskOutcome outcome;
        bool paid;
        bool keptLocally;
    };
    const Case cases[] = {{true, TaskOutcome::Completed, true, false},
                          {false, TaskOutcome::Completed, false, false},
                          {true, TaskOutcome::Faulted, false, true}};
    for (const Case& c : cases) {
        // The cases share one manager and one save, so coins, cloud nodes and outcome are set
        // afresh each time. The case that leaves its gift in the inbox comes last.
        SaveManager::SetMoneyCount(MoneyType::Coin, 0);
        database->nodes.clear();
        if (c.inCloud) database->nodes["rewards/received/cook-a/100-cook-b"] = kGiftJson;
        database->outcome = c.outcome;
        manager->MergeReceived(GiftMap{{"100-cook-b", Gift("cook-b", 50)}});
        std::optional<bool> answer;
        manager->ClaimAndGrant("100-cook-b", Gift("cook-b", 50).value, [&](bool claimed) { answer = claimed; });
        Frames(2);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.paid);
        EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), c.paid ? 50 : 0);
        EXPECT_EQ(manager->RewardsData().ContainsKey("100-cook-b"), c.keptLocally);
        EXPECT_EQ(SaveManager::GetTheObject<GiftRewardInbox>(SaveManager::kRewardsData)->ContainsKey("100-cook-b"),
                  c.keptLocally);
    }
}

TEST_F(RewardsManagerTest, TwoClaimsOfOneGiftPayOnce) {
    database->nodes["rewards/received/cook-a/100-cook-b"] = kGiftJson;
    manager->MergeReceived(GiftMap{{"100-cook-b", Gift("cook-b", 50)}});
    int paid = 0;
    // Both claims start before any frame runs, so the second is made while the first is still
    // waiting for its answer.
    for (int i = 0; i < 2; ++i)
        manager->ClaimAndGrant("100-cook-b", Gift("cook-b", 50).value, [&](bool claimed) { paid += claimed; });
    Frames(2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 50);
}

TEST_F(RewardsManagerTest, WipingTheSaveEmptiesTheInboxSoTheNextAccountNeverSeesIt) {
    manager->MergeReceived(GiftMap{{"a", Gift("f", 1)}});
    SaveManager::DeleteAll();
    EXPECT_TRUE(manager->RewardsData().Empty());
    // If the manager still held "a" in memory, this merge would write it back and the saved keys
    // would be a and b.
    manager->MergeReceived(GiftMap{{"b", Gift("f", 1)}});
    EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"b"}));
}

TEST_F(RewardsManagerTest, WithoutASignedInPlayerNothingIsAskedAndNothingPays) {
    // Only the login type changes; the test leaves the fake's user in place.
    SaveManager::SetLoginType(std::vector<std::string>{"Guest"});
    std::optional<bool> answer;
    manager->DeleteReward("100-cook-b", [&](bool claimed) { answer = claimed; });
    // Checked without running a frame: the refusal is given inside the call itself.
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(database->asked.empty());
}

}  // namespace
