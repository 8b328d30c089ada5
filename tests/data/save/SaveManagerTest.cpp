/*
 * Exercises SaveManager on a real preferences database in a temporary folder, under a virtual
 * clock and a fixed zone three hours east of UTC. The fixture collects the money events, Relaunch
 * closes and reopens the same folder to act as a new process, and OnDisk looks into the file
 * through a connection of its own. Together they separate what SaveManager can read back at once
 * from what has been committed and would outlive the process. Some tests write through Preferences
 * directly to plant values that SaveManager has to cope with.
 */
#include "data/save/SaveManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "../../engine/storage/TempFolder.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/records/PiggyBankData.h"
#include "data/records/UpgradeInfo.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/MapId.h"
#include "data/save/SaveBatch.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Guid.h"
#include "engine/core/Scene.h"

using namespace data;
using engine::Clock;
using engine::Date;
using engine::DateKind;
using engine::Preferences;
using testing_support::TempFolder;

namespace {

// Kept by hand: a new money type has to be added here, or the first-run test passes without
// looking at it.
constexpr MoneyType kAllMoney[] = {MoneyType::Coin,
                                   MoneyType::Diamond,
                                   MoneyType::Ticket,
                                   MoneyType::BoostMoreCustomer,
                                   MoneyType::BoostSecondChance,
                                   MoneyType::BoostDoublePrice,
                                   MoneyType::BoostInstantCook,
                                   MoneyType::BoostBurnProof,
                                   MoneyType::Health};

class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // With an offset other than zero, local and UTC readings differ (04:30 here is 01:30 UTC),
        // so a date stored with the wrong kind shows up in the checks.
        engine::TimeZone::SetOffset(std::chrono::hours(3));
        Clock::SetVirtual(Date(2026, 12, 29, 4, 30, 0, 0, DateKind::Local));  // a Tuesday
        ASSERT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
        moneyListener = SaveManager::OnMoneyAmountChanged.Add([this](MoneyType type) { moneyEvents.push_back(type); });
    }
    void TearDown() override {
        // The listener captures this and must not outlive the fixture.
        SaveManager::OnMoneyAmountChanged.Remove(moneyListener);
        // Closed while the folder still exists; the folder member is destroyed only after
        // TearDown.
        Preferences::Close();
        Clock::UseReal();
        engine::TimeZone::UseSystem();
        engine::Engine::Reset();
    }
    // A new process on the same data folder.
    void Relaunch() {
        Preferences::Close();
        // A failed assert leaves only this helper, not the test that called it.
        ASSERT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
    }
    // What the file holds for a key, as another reader sees it: what survives a kill.
    bool OnDisk(const std::string& key) {
        sqlite3* db = nullptr;
        // A separate read-only connection does not see another connection's open transaction, so
        // it finds committed rows only.
        sqlite3_open_v2((folder / "preferences.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT 1 FROM preferences WHERE key = ?", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // If opening or preparing failed, query is null and the step returns an error code, so
        // false can also mean that the file could not be read.
        const bool found = sqlite3_step(query) == SQLITE_ROW;
        // The statement goes before the connection: sqlite3_close refuses to close while one is
        // still open.
        sqlite3_finalize(query);
        sqlite3_close(db);
        return found;
    }

    TempFolder folder{"save-manager"};
    std::vector<MoneyType> moneyEvents;
    int moneyListener = 0;
};

TEST_F(SaveManagerTest, FirstRunWritesOnlyItsFourValues) {
    SaveManager::Init();
    EXPECT_TRUE(SaveManager::HasInitialized());
    // Counted before the getters below run, so this measures the writes of Init alone.
    EXPECT_EQ(Preferences::Keys().size(), 4u);
    EXPECT_EQ(SaveManager::GetAudioEffectVolume(), 50.0f);
    EXPECT_EQ(SaveManager::GetMusicVolume(), 50.0f);
    EXPECT_EQ(SaveManager::GetExperienceLevel(), 1);
    const std::string id = SaveManager::GetDeviceID();
    // 32 hex digits and 4 hyphens. The comparison with the reprinted form two lines down also
    // fixes the spelling, not just that the text can be parsed.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(engine::Guid::Parse(id));
    EXPECT_EQ(id, engine::Guid::Parse(id)->ToString());
    for (MoneyType type : kAllMoney) {
        EXPECT_EQ(SaveManager::GetMoneyCount(type), 0);
        EXPECT_FALSE(SaveManager::HasUnlimitedMoney(type));
    }
    EXPECT_FALSE(SaveManager::GetProgressInfo());
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::NotInitialized);
}

TEST_F(SaveManagerTest, SettingsSurviveAKillWithTheSameDeviceId) {
    SaveManager::Init();
    SaveManager::SetMusicVolume(20.0f);
    const std::string id = SaveManager::GetDeviceID();
    // Checked before Relaunch, so that closing the preferences cannot be what brought the value to
    // the file.
    EXPECT_TRUE(OnDisk("MusicVolume"));

    Relaunch();
    // The second Init finds stored values and must leave them: 20 may not fall back to the default
    // of 50, nor may a new id be drawn.
    SaveManager::Init();
    EXPECT_EQ(SaveManager::GetMusicVolume(), 20.0f);
    EXPECT_EQ(SaveManager::GetDeviceID(), id);
}

// A payment and what it buys reach the file together when the outermost batch ends, never the
// payment alone.
TEST_F(SaveManagerTest, ABatchCommitsAPaymentWithWhatItBuys) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 500);
    {
        // The batch lasts as long as this block and commits at its closing brace. It needs a name,
        // since an unnamed temporary would end on the same line.
        const SaveBatch purchase;
        SaveManager::DecreaseMoneyTypeCount(MoneyType::Coin, 300);
        {
            // Ends before the outer batch and must not commit, or a kill right after it would
            // leave half a purchase in the file.
            const SaveBatch inner;
            SaveManager::SaveIsMapPurchased("Map02", true);
        }
        // Records go through the batch too.
        UpgradeInfo upgrades;
        upgrades.UpgradeValues["Cooker_0"] = 2;
        SaveManager::SaveMapUpgradeInfo("Map02", upgrades);
        EXPECT_FALSE(OnDisk("Map02_isMapPurchased")) << "an inner batch or a record committed the purchase early";
        EXPECT_FALSE(OnDisk("Map02_UpgradeInfo"));
        EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 200) << "reads see the batch's writes at once";
    }
    EXPECT_TRUE(OnDisk("Map02_isMapPurchased"));
    Relaunch();
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 200);
    EXPECT_TRUE(SaveManager::GetIsMapPurchased("Map02"));
    const auto saved = SaveManager::GetMapUpgradeInfo("Map02");
    ASSERT_TRUE(saved);
    // Find gives a pointer, null when the key is missing, hence the assert before it is read.
    const int* cooker = saved->UpgradeValues.Find("Cooker_0");
    ASSERT_TRUE(cooker);
    EXPECT_EQ(*cooker, 2);
}

// A record written outside a purchase reaches the file at once, like a plain value, and does not
// wait in memory for the end of the frame or the next write.
TEST_F(SaveManagerTest, ARecordReachesTheFileAtOnce) {
    UpgradeInfo upgrades;
    upgrades.UpgradeValues["CustomerTime_0"] = 3;
    SaveManager::SaveMapUpgradeInfo("Map03", upgrades);
    EXPECT_TRUE(OnDisk("Map03_UpgradeInfo")) << "a record waited in memory for another write";
}

TEST_F(SaveManagerTest, UnflushedWritesWaitForTheNextFlush) {
    // Stored under LastFortuneVideoTime, despite the method's name, and without a flush. Until
    // some other write flushes, a kill loses it.
    SaveManager::SetLastFortuneWheelTime(Clock::Now());
    // Deleting a key that does not exist does not flush either.
    SaveManager::DeleteKey("NeverStored");
    EXPECT_FALSE(OnDisk("LastFortuneVideoTime"));
    // This write flushes, and takes the pending time to the file along with its own value.
    SaveManager::SaveCookieValue(3);
    EXPECT_TRUE(OnDisk("LastFortuneVideoTime"));
}

TEST_F(SaveManagerTest, VersionChangesRecordTheVersionAndReportBalances) {
    std::vector<std::pair<std::string, float>> reports;
    // The lambda holds reports by reference, so it is removed at the end of the test, before the
    // list goes out of scope.
    const int listener = Quorvex::Analytics::AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
        [&](const std::string& name, const std::string& item, float value, auto*, auto*) {
            reports.emplace_back(name + "/" + item, value);
        });
    engine::Scene scene("GameLogo");
    // UpdateVersion reports a first start by setting a flag on this component, so one has to be
    // live before the call.
    auto& variables = scene.Root().AddChild("Root").Add<CommonVariables>();
    scene.Activate();
    SaveManager::SetMoneyCount(MoneyType::Coin, 120);
    SaveManager::SetMoneyCount(MoneyType::Diamond, 7);

    // No version is stored yet, which is what marks a new installation. The wheel's coin value is
    // set to -3000, and the balances are reported as they stand at this moment.
    SaveManager::UpdateVersion();  // a new installation
    EXPECT_TRUE(variables.IsFirstOpen);
    EXPECT_EQ(SaveManager::GetVersion(), engine::App::Version());
    EXPECT_EQ(SaveManager::GetFortuneCoinValue(), -3000.0f);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, float>>{{"Total_Money_on_Update/Coin", 120.0f},
                                                                   {"Total_Money_on_Update/Diamond", 7.0f}}));

    reports.clear();
    // A marker: 5 survives only if UpdateVersion leaves the value alone when the version has not
    // changed.
    SaveManager::SaveFortuneCoinValue(5.0f);
    SaveManager::UpdateVersion();  // the same version
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(SaveManager::GetFortuneCoinValue(), 5.0f);

    // Lowered by hand, to see that an update over an older version does not raise it again.
    variables.IsFirstOpen = false;
    SaveManager::SetVersion("0.0.1");
    SaveManager::UpdateVersion();  // an update
    EXPECT_FALSE(variables.IsFirstOpen);
    EXPECT_EQ(SaveManager::GetFortuneCoinValue(), -3000.0f);
    EXPECT_EQ(reports.size(), 2u);
    Quorvex::Analytics::AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(listener);
}

TEST_F(SaveManagerTest, ResetWipesEverythingButStartsOverInitialised) {
    SaveManager::Init();
    SaveManager::SetMoneyCount(MoneyType::Coin, 99);
    SaveManager::SetMusicVolume(20.0f);
    // Wipes the store and initialises it again, so the volume returns to 50 and not to 0.
    // DeleteAll, below, only wipes: after it Init is still to be called.
    SaveManager::ResetUserProgress();
    EXPECT_TRUE(SaveManager::HasInitialized());
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 0);
    EXPECT_EQ(SaveManager::GetMusicVolume(), 50.0f);
    EXPECT_TRUE(SaveManager::GetTermsApprove());
    SaveManager::DeleteAll();
    EXPECT_FALSE(SaveManager::HasInitialized());
}

// A price above the balance is refused as a whole: 5 from 3 leaves 3 and raises no event, while 5
// from 5 is allowed and leaves 0.
TEST_F(SaveManagerTest, SpendingNeverGoesBelowZeroAndIsFreeDuringUnlimitedUse) {
    struct Case {
        int balance, spend, expected;
        size_t events;
    };
    for (Case c : {Case{3, 5, 3, 0}, Case{5, 5, 0, 1}, Case{9, 4, 5, 1}}) {
        SaveManager::SetMoneyCount(MoneyType::Ticket, c.balance);
        // Drops the events of setting the balance, so only those of the spending are counted.
        moneyEvents.clear();
        EXPECT_EQ(SaveManager::HasSufficientMoney(MoneyType::Ticket, c.spend), c.balance >= c.spend);
        SaveManager::DecreaseMoneyTypeCount(MoneyType::Ticket, c.spend);
        EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Ticket), c.expected);
        EXPECT_EQ(moneyEvents.size(), c.events);
    }

    SaveManager::SetMoneyCount(MoneyType::Health, 2);
    // The end itself still counts as unlimited; one second later, below, the period is over.
    SaveManager::SetUnlimitedMoneyExpireDate(MoneyType::Health, Clock::Now().ToBinary());  // ends exactly now
    EXPECT_TRUE(SaveManager::HasUnlimitedMoney(MoneyType::Health));
    // During the period the amount is not looked at: 100 is affordable with a balance of 2, and
    // spending leaves the 2 untouched.
    EXPECT_TRUE(SaveManager::HasSufficientMoney(MoneyType::Health, 100));
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Health, 1);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 2);
    Clock::Move(std::chrono::seconds(1));
    EXPECT_FALSE(SaveManager::HasUnlimitedMoney(MoneyType::Health));
}

TEST_F(SaveManagerTest, UnlimitedPeriodsAddUpAndRestartOnceExpired) {
    const Date now = Clock::Now();
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 10);
    moneyEvents.clear();
    // Added to the end of the running period, not to the present: 10 and 60 minutes end 70 minutes
    // from now. The event is raised although the balance itself does not change.
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 60);
    EXPECT_EQ(Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(MoneyType::Health)), now.AddMinutes(70));
    EXPECT_EQ(moneyEvents, std::vector<MoneyType>{MoneyType::Health});

    // Two hours are past the 70 minutes, so the next period starts from now. Added to the old end
    // it would leave only 10 of its 60 minutes.
    Clock::Move(std::chrono::hours(2));
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 60);
    EXPECT_EQ(Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(MoneyType::Health)),
              Clock::Now().AddMinutes(60));
}

TEST_F(SaveManagerTest, HostileStoredValuesStopAtTheEndsOfTheirRange) {
    // Written past SaveManager to start one below the limit. Adding 500 has to stop at INT32_MAX;
    // a sum that wrapped would turn a fortune into a debt.
    engine::Preferences::SetInt("Coin", INT32_MAX - 1);
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, 500);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), INT32_MAX);
    // Negative amounts are accepted here, so the lower end needs the same care: one less than
    // INT32_MIN stays INT32_MIN.
    SaveManager::IncreaseSugarCount(INT32_MIN);
    SaveManager::IncreaseSugarCount(-1);
    EXPECT_EQ(SaveManager::GetSugarCount(), INT32_MIN);

    // One day before the last date that can be represented. Three more days would run past it, so
    // the end is held at kMaxTicks, and the period still reads as running.
    engine::Preferences::SetLong("ExpireDate_Health", Date::MaxValue().AddDays(-1).ToBinary());
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 3 * 24 * 60);
    EXPECT_EQ(Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(MoneyType::Health)).Ticks(), Date::kMaxTicks);
    EXPECT_TRUE(SaveManager::HasUnlimitedMoney(MoneyType::Health));
}

TEST_F(SaveManagerTest, RemovingAMapKeepsItsPurchaseFlagFalseAndDropsItsRecords) {
    const std::string map = MapId::Text(2);
    SaveManager::SaveIsMapPurchased(map, true);
    SaveManager::SaveLevelUnlockInfo(map, LevelUnlockInfo(40));
    SaveManager::SaveMapUpgradeInfo(map, UpgradeInfo());
    SaveManager::SaveMapInfo(map, SaveManager::kMapInfoVersion, MapInfo(40));
    SaveManager::SetMapRewardDate(map, Clock::Now().ToBinary());
    // A neighbouring map as a control: removing map 2 must not touch it.
    SaveManager::SaveIsMapPurchased(MapId::Text(3), true);
    // The version text sits between the map and the suffix: Map02, main, _MapInfo. RemoveMapData
    // has to build the key the same way to find the record.
    EXPECT_TRUE(Preferences::HasKey("Map02main_MapInfo"));

    SaveManager::RemoveMapData(map);
    // The flag is stored as false rather than deleted, unlike the map's records, whose keys are
    // gone.
    EXPECT_TRUE(Preferences::HasKey("Map02_isMapPurchased"));
    EXPECT_FALSE(SaveManager::GetIsMapPurchased(map));
    for (const char* key : {"Map02_LevelUnlockInfo", "Map02_UpgradeInfo", "Map02main_MapInfo", "Map02_RewardDate"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(SaveManager::GetIsMapPurchased(MapId::Text(3)));
}

// One Guest entry is enough to count as not signed in, even next to a real provider. No list and
// an empty list both mean signed out, yet they are read back as different values.
TEST_F(SaveManagerTest, SignedInOnlyWithAProviderAndNoGuest) {
    using Logins = std::optional<std::vector<std::string>>;
    struct Case {
        Logins logins;
        bool signedIn;
    };
    for (const Case& c :
         {Case{std::nullopt, false}, Case{std::vector<std::string>{}, false},
          Case{std::vector<std::string>{"Guest", "Facebook"}, false}, Case{std::vector<std::string>{"Facebook"}, true},
          Case{std::vector<std::string>{"GameServicesOfOS", "Facebook"}, true}}) {
        SaveManager::SetLoginType(c.logins);
        EXPECT_EQ(SaveManager::GetLoginType(), c.logins);
        EXPECT_EQ(SaveManager::HasSignedIn(), c.signedIn);
    }
    // The stored list is an XML list of strings under its own root.
    const std::string stored = Preferences::GetString("LoginType");
    EXPECT_NE(stored.find("<ArrayOfString>"), std::string::npos) << stored;
    EXPECT_NE(stored.find("<string>Facebook</string>"), std::string::npos) << stored;
}

TEST_F(SaveManagerTest, RecordsRoundTripAndUnreadableTextIsLeftAlone) {
    ProgressInfo progress;
    progress.CompletedLevelCounts[1] = 7;
    SaveManager::SaveProgressInfo(progress);
    ASSERT_TRUE(SaveManager::GetProgressInfo());
    EXPECT_EQ(SaveManager::GetProgressInfo()->CompletedLevelCounts[1], 7);

    PiggyBankData piggy(3, 1);
    SaveManager::SaveTheObject("PiggyBankData", piggy);
    // The first constructor argument is the running time in hours: 3 gives an end three hours from
    // now.
    EXPECT_EQ(SaveManager::GetTheObject<PiggyBankData>("PiggyBankData")->PiggyBankEndDate, Clock::Now().AddHours(3));

    // The text breaks off in the middle. Reading it gives no record, and the stored text stays as
    // it was instead of being replaced by a fresh one.
    const std::string damaged = "<ProgressInfo><PlayCountForExp>1";
    Preferences::SetString("ProgressInfo", damaged);
    EXPECT_FALSE(SaveManager::GetProgressInfo());
    EXPECT_EQ(Preferences::GetString("ProgressInfo"), damaged);

    Preferences::SetInt("ProfileInfo", 5);  // a value of the wrong type
    EXPECT_FALSE(SaveManager::GetProfileInfo());
    // A name that matches no state reads as NotInitialized.
    Preferences::SetString("RushState", "Lost");
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::NotInitialized);
    SaveManager::SetLevelRushState(LevelRushState::InProgress);
    // The state is stored by name, not by number, so renaming an enumerator would make saves that
    // hold the old name unreadable.
    EXPECT_EQ(Preferences::GetString("RushState"), "InProgress");
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::InProgress);

    // Saving nullopt takes the record away: the next read finds none.
    SaveManager::SaveProgressInfo(std::nullopt);
    EXPECT_EQ(Preferences::GetString("ProgressInfo"), "");
    EXPECT_FALSE(SaveManager::GetProgressInfo());
}

TEST_F(SaveManagerTest, TheLeaderboardWeekRestartsAfterSixWholeDays) {
    EXPECT_EQ(SaveManager::GetEarnCoins(), 0);  // no anchor yet: the first read restarts the week
    const auto anchor = SaveManager::GetTheObject<Date>("earnCoinsDate");
    ASSERT_TRUE(anchor);
    // The clock stands on Tuesday the 29th, so the week is anchored at the last minute of Sunday
    // the 27th.
    EXPECT_EQ(*anchor, Date(2026, 12, 27, 23, 59, 0, 0, DateKind::Local));  // the Sunday before, 23:59
    EXPECT_EQ(anchor->Kind(), DateKind::Local);

    SaveManager::SetEarnCoins(40);
    // SetEarnCoins adds to the week's total rather than replacing it: 40 and 2 give 42.
    SaveManager::SetEarnCoins(2);
    EXPECT_EQ(SaveManager::GetEarnCoins(), 42);
    // The UTC reading is compared with the local anchor as they stand, so three hours east of
    // UTC the seventh whole day ends at Monday 02:59 local time.
    Clock::SetVirtual(Date(2027, 1, 4, 2, 58, 0, 0, DateKind::Local));
    EXPECT_EQ(SaveManager::GetEarnCoins(), 42);
    // A minute later the seventh day is complete: the read itself clears the coins and moves the
    // anchor to the Sunday just past.
    Clock::SetVirtual(Date(2027, 1, 4, 2, 59, 0, 0, DateKind::Local));
    EXPECT_EQ(SaveManager::GetEarnCoins(), 0);
    EXPECT_EQ(*SaveManager::GetTheObject<Date>("earnCoinsDate"), Date(2027, 1, 3, 23, 59, 0, 0, DateKind::Local));
}

// The keys are written out in full because existing saves are found by them; a changed prefix
// would leave a stored value unread under its old key.
TEST_F(SaveManagerTest, KeysAreTheSavedOnes) {
    SaveManager::SetTutorialButtonIndex("MainMenu", 10000);
    SaveManager::SetUnlockedAnimationPlayed(4);
    SaveManager::SetDateTime("MysteryBox", Clock::Now());
    SaveManager::SaveGiftTime("friend-1", Clock::Now());
    // An expiry date of 0 is stored like any other, so the key exists afterwards.
    SaveManager::SetUnlimitedMoneyExpireDate(MoneyType::Health, 0);
    SaveManager::IncreaseSugarCount(-3);
    // Writes two keys: the coins and the anchor of their week, which does not exist yet at this
    // point.
    SaveManager::SetEarnCoins(1);
    for (const char* key : {"TutorialButtonIndex_MainMenu", "UnlockedAnimationPlayed_4", "DateOf_MysteryBox",
                            "GiftTime_friend-1", "ExpireDate_Health", "Sugar_Count", "EarnCoins_", "earnCoinsDate"})
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(SaveManager::HasGiftTime("friend-1"));
    EXPECT_EQ(SaveManager::GetSugarCount(), -3);
    EXPECT_EQ(SaveManager::GetDateTime("MysteryBox"), Clock::Now());
    // A date that was never stored reads as the default Date, so a caller can compare with that
    // instead of testing for the key.
    EXPECT_EQ(SaveManager::GetDateTime("DailyMissionListDate"), Date());
}

}  // namespace
