/*
 * Checks how a player's cloud record is turned into JSON and back, and how the service reads and
 * writes it by path. The conversion tests need no database, since ToJson and FromJson are static
 * and work on a record alone. The service tests use a fake database whose nodes, outcome and list
 * of asked paths they set or inspect, and they run engine frames to bring in the answers.
 */
#include "online/storage/FirebaseStorageService.h"

#include <gtest/gtest.h>

#include "../CloudFakes.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

using online::CloudRead;
using online::FirebaseStorageService;
using online::IStorageData;
using online::ReadState;
using services::TaskOutcome;
using testing_support::FakeDatabase;

namespace {

// Fills the sections of a record with values that can be told apart after a round trip. A few are
// there to be left out on writing: the zero Health count, the PlayCountForStar list and the
// interior object of map 7.
std::unique_ptr<IStorageData> FullRecord() {
    // The service is a temporary that ends with this statement; the record is owned by the
    // returned pointer and lives on.
    auto record = FirebaseStorageService(services::AuthUser{"u", {}}).CreateEmptyData();
    record->SetDeviceID("device-1");
    record->SetExpLevels(7);
    record->SetExpPoints(120);
    record->SetCoins(500);
    record->SetDiamond(9);
    // Health is 0 and so is not written: the JSON holds just Coin and Ticket, and the consumables
    // read back have two entries instead of three.
    record->SetConsumables({{data::MoneyType::Coin, 500}, {data::MoneyType::Ticket, 2}, {data::MoneyType::Health, 0}});
    data::ProgressInfo progress;
    progress.TotalStarCounts = {3, 0, 0, 0, 0};
    progress.appStartDate = engine::Date(2026, 5, 1, 14, 30, 0, 0, engine::DateKind::Local);
    progress.ReferrerID = "friend";
    record->SetProgressInfo(progress);
    record->SetProfileInfo({100, 20, 3, 15});
    data::MissionList missions;
    missions.missionWeeklyProgress = 4;
    missions.achievements.emplace_back("serve");
    missions.achievements.back().status = data::Achievement::Status::CLAIMED;
    record->SetMissionList(missions);
    data::BadgeDataList badges;
    badges.AddProgressCompleted(1, "stars");
    record->SetBadgeDataList(badges);
    record->SetPiggyBankData(data::PiggyBankData(8, 2));
    record->SetMapPurchased("Map01", true);
    data::LevelUnlockInfo unlock(3);
    unlock.LevelStars = {3, 2, 0};
    // Set to non-zero values so that their absence from the JSON, and the empty list after
    // reading, cannot be mistaken for a default.
    unlock.PlayCountForStar = {9, 9, 9};
    record->SetLevelUnlockInfo("Map01", unlock);
    data::UpgradeInfo upgrades;
    upgrades.UpgradeValues.Add("Grill", 3);
    record->SetUpgradeInfo("Map01", upgrades);
    data::MapInfo info(3);
    info.EarnedMoney = 640;
    record->SetMapInfo("Map01", info);
    record->SetDailyBonusInfo(data::DailyBonusInfo(engine::Date(2026, 12, 28, 9, 0, 0, 0, engine::DateKind::Utc), 4));
    online::InteriorUpgrades interior;
    const engine::Date started(2026, 12, 29, 10, 0, 0, 0, engine::DateKind::Utc);
    interior.Add({1, "Table"}, started);
    interior.Add({1, "Table"}, started.AddHours(1));  // a second of the same type: the first wins
    interior.Add({7, "Lamp"}, started);               // no seventh map in the record
    record->SetUpgActiveObject(interior);
    return record;
}

TEST(FirebaseStorageDataTest, AFullRecordComesBackWholeAndAnEmptyOneAsZerosAndAbsences) {
    const auto written = FullRecord();
    const std::string json = FirebaseStorageService::ToJson(*written);
    // These look at the text itself, because a round trip alone would not notice a changed key or
    // form that writer and reader share, while records already stored depend on it.
    EXPECT_NE(json.find(R"("cns":{"Coin":500,"Ticket":2})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("upgObj":{"Map01":{"Table":)"), std::string::npos) << json;
    EXPECT_EQ(json.find("Map07"), std::string::npos);
    EXPECT_EQ(json.find("PlayCountForStar"), std::string::npos);
    const auto read = FirebaseStorageService::FromJson(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetDeviceID(), std::optional<std::string>("device-1"));
    // The four numbers travel together in one array named sum, in the order level, experience,
    // coins, diamonds.
    EXPECT_EQ((std::array{read->GetExpLevels(), read->GetExpPoints(), read->GetCoins(), read->GetDiamond()}),
              (std::array{7, 120, 500, 9}));
    EXPECT_EQ(read->GetConsumables(),
              (online::Consumables{{data::MoneyType::Coin, 500}, {data::MoneyType::Ticket, 2}}));
    // The date kind has to survive as well as the time: this one was written as Local, the daily
    // bonus date as Utc.
    EXPECT_EQ(read->GetProgressInfo()->appStartDate, engine::Date(2026, 5, 1, 14, 30, 0, 0, engine::DateKind::Local));
    EXPECT_EQ(read->GetProgressInfo()->ReferrerID, "friend");
    EXPECT_EQ(read->GetProfileInfo()->TotalHappyCustomers, 15);
    EXPECT_EQ(read->GetMissionList()->achievements.at(0).status, data::Achievement::Status::CLAIMED);
    EXPECT_TRUE(read->GetBadgeDataList()->IsProgressCompleted(1, "stars"));
    EXPECT_EQ(read->GetPiggyBankData()->PiggyBankIndex, 2);
    EXPECT_TRUE(read->GetMapPurchased("Map01"));
    // A map that was never set reads as not purchased, without an error.
    EXPECT_FALSE(read->GetMapPurchased("Map02"));
    EXPECT_EQ(read->GetLevelUnlockInfo("Map01").LevelStars, (std::vector<int>{3, 2, 0}));
    EXPECT_TRUE(read->GetLevelUnlockInfo("Map01").PlayCountForStar.empty());
    EXPECT_EQ(read->GetUpgradeInfo("Map01").UpgradeValues["Grill"], 3);
    EXPECT_EQ(read->GetMapInfo("Map01").EarnedMoney, 640);
    EXPECT_EQ(read->GetDailyBonusInfo()->bonusIndex, 4);
    EXPECT_TRUE(read->HasUpgActiveObject("Map01"));

    const auto empty = FirebaseStorageService(services::AuthUser{"u", {}}).CreateEmptyData();
    const std::string emptyJson = FirebaseStorageService::ToJson(*empty);
    // An empty record still writes its summary as four zeros, but a section without data as null.
    // Reading turns null back into an absent section, so callers can tell "never saved" from
    // "saved with zeros".
    EXPECT_NE(emptyJson.find(R"("sum":[0,0,0,0])"), std::string::npos);
    EXPECT_NE(emptyJson.find(R"("pInf":null)"), std::string::npos);
    const auto back = FirebaseStorageService::FromJson(emptyJson);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->HasProgressInfo() || back->HasProfileInfo() || back->HasMissionList() ||
                 back->HasBadgeDataList() || back->HasPiggyBankData() || back->HasDailyBonusInfo());
    EXPECT_FALSE(back->GetDeviceID());
    EXPECT_EQ(back->GetCoins(), 0);
}

TEST(FirebaseStorageDataTest, ForgivingWhereTheFormAllowsIt) {
    // A short sum fills from the front: 3 and 40 become level and experience, while coins and
    // diamonds stay 0. The unknown money type Truffle and the unknown field future are skipped, so
    // a record with additions can still be read.
    const auto read = FirebaseStorageService::FromJson(R"({"sum":[3,40],"cns":{"Coin":5,"Truffle":9},"future":1})");
    ASSERT_TRUE(read);
    EXPECT_EQ((std::array{read->GetExpLevels(), read->GetExpPoints(), read->GetCoins(), read->GetDiamond()}),
              (std::array{3, 40, 0, 0}));
    EXPECT_EQ(read->GetConsumables(), (online::Consumables{{data::MoneyType::Coin, 5}}));
}

TEST(FirebaseStorageDataTest, AMalformedRecordIsRefusedWhole) {
    // One bad value anywhere refuses the whole record, so no half-read data reaches the game. An
    // unknown map such as Atlantis is an error, unlike an unknown money type. Among the numbers,
    // 2.5 is no whole number and 99999999999 does not fit a 32-bit int. The last text is cut off
    // and is not valid JSON at all.
    for (const char* json : {
             R"({"sum":"lots"})",
             R"({"sum":[1,"a"]})",
             R"({"devID":5})",
             R"({"cns":{"Coin":"5"}})",
             R"({"mPurc":{"Map01":"yes"}})",
             R"({"mPurc":{"Atlantis":true}})",
             R"({"pInf":{"compLvl":[1,2.5]}})",
             R"({"pInf":{"appStartDate":"yesterday"}})",
             R"({"mLi":{"missions":[{"stat":9}]}})",
             R"({"mUpg":{"Map01":{"upgV":{"Grill":"max"}}}})",
             R"({"dBon":{"bDate":"today"}})",
             R"({"upgObj":{"Map01":{"Table":true}}})",
             R"({"sum":[99999999999,0,0,0]})",
             R"([1,2])",
             R"({"sum":[1,2)",
         })
        EXPECT_FALSE(FirebaseStorageService::FromJson(json)) << json;
}

class FirebaseStorageServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        auto fake = std::make_unique<FakeDatabase>();
        database = fake.get();
        services::DatabaseService::Set(std::move(fake));
    }
    void TearDown() override {
        services::DatabaseService::Set(nullptr);
        engine::Engine::Reset();
    }
    // The frame length can be chosen so that a test about waiting passes many seconds in few
    // frames.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(seconds);
    }

    // Owned by DatabaseService from SetUp until TearDown clears it.
    FakeDatabase* database = nullptr;
    FirebaseStorageService service{services::AuthUser{"uid1", {}}};
};

TEST_F(FirebaseStorageServiceTest, ReadsTellFoundMissingAndFailedApart) {
    database->nodes["users/uid1/devID"] = R"("device-1")";
    // The fake holds each path as its own entry, so this broken record does not disturb the devID
    // entry below it. It makes RetrieveUserData fail on the content although the database itself
    // answered.
    database->nodes["users/uid1"] = R"({"sum":"broken"})";
    std::vector<ReadState> states;
    service.RetrieveDeviceID([&](const CloudRead<std::string>& read) {
        states.push_back(read.state);
        EXPECT_EQ(read.value, std::optional<std::string>("device-1"));
    });
    // No node was set for this entry, which gives Missing: the database answered, and there is
    // nothing there.
    service.RetrieveLeaderboardEntry([&](auto read) { states.push_back(read.state); });
    service.RetrieveUserData([&](auto read) { states.push_back(read.state); });
    Frames(1);
    EXPECT_EQ(states, (std::vector{ReadState::Found, ReadState::Missing, ReadState::Failed}));

    // Here the request itself fails. The value is then a default Summary, which looks like that of
    // a player with nothing, so callers have to ask Failed() before they use it.
    database->outcome = TaskOutcome::Faulted;
    std::optional<CloudRead<online::Summary>> summary;
    service.RetrieveSummary("uid2", [&](auto read) { summary = read; });
    Frames(1);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->Failed());
    EXPECT_EQ(summary->value, online::Summary{});
}

TEST_F(FirebaseStorageServiceTest, AnUnansweredReadFailsAfterTwentyRealSecondsAndOnlyOnce) {
    // With no outcome set the fake leaves the request unanswered, so only the service's own time
    // limit can end it.
    database->outcome.reset();
    int answers = 0;
    service.RetrieveDeviceID([&](const CloudRead<std::string>& read) {
        ++answers;
        EXPECT_TRUE(read.Failed());
    });
    // 190 frames of 0.1 seconds make 19 seconds, still inside the limit. The next 20 frames bring
    // the total to 21, past the limit, and the count must be exactly 1.
    Frames(19 * 10, 0.1);
    EXPECT_EQ(answers, 0);
    Frames(20, 0.1);
    EXPECT_EQ(answers, 1);
}

TEST_F(FirebaseStorageServiceTest, IdsAndKeysFromOutsideNeverBecomePathSteps) {
    // Firebase keys may not be empty or contain a slash, a dot, #, $, square brackets or control
    // characters. A slash would also turn one key into two path steps and so address another node.
    for (const char* id : {"", "a/b", "a.b", "a#b", "a$b", "a[b", "a]b", "a\nb"}) {
        service.SetFacebookMap(id);
        service.SetGameServicesOfOSMap(id);
        service.SetGift(id, "trade");
        // A refused lookup must not call back with an id, whereas the removal and the summary
        // below report a failure.
        service.FindFriendFirebaseuidFromFacebookID(id, [](const std::string&) { FAIL(); });
        service.DeleteOnRewardsData(
            id, [](online::RemoveOutcome outcome) { EXPECT_EQ(outcome, online::RemoveOutcome::Failed); });
        service.RetrieveSummary(id, [](auto read) { EXPECT_TRUE(read.Failed()); });
    }
    Frames(2);
    // The frames give any deferred request time to show up; an empty list means that none of the
    // refused ids got as far as the database.
    EXPECT_TRUE(database->asked.empty());
    // The same call with a usable id does write, so the empty list above comes from the ids. Nodes
    // hold JSON, hence the quotes around uid1.
    service.SetFacebookMap("12345");
    EXPECT_EQ(database->asked, (std::vector<std::string>{"platforms/facebook/12345/firebaseuid"}));
    EXPECT_EQ(database->nodes["platforms/facebook/12345/firebaseuid"], R"("uid1")");
}

}  // namespace
