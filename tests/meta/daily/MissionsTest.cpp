// The daily missions: how reports move a mission, the streak day that picks its target, the
// slots' wait after a claim, the track's gifts and the missions screen.

#include <map>

#include "DailyFixture.h"
#include "data/records/UpdateStrategy.h"
#include "local/LocalAds.h"
#include "local/ScriptedOutcomes.h"
#include "meta/missions/Mission.h"
#include "meta/missions/MissionIcon.h"
#include "meta/missions/MissionManager.h"
#include "meta/missions/MissionMenuUI.h"
#include "meta/missions/MissionRowUI.h"
#include "meta/missions/MissionUpdateHelper.h"
#include "services/ServiceAnswers.h"

namespace meta::testing {
namespace {

using data::Achievement;
using data::SaveManager;
using Status = Achievement::Status;
using std::chrono::minutes;

// Builds a record by hand. Rewards and dayIndex stay as the constructor leaves them, so a test
// that depends on either sets it afterwards.
Achievement Mission(const std::string& key, Achievement::Strategy strategy, int current, std::vector<int> targets,
                    const std::string& resetKey = "") {
    Achievement mission("test");
    mission.key = key;
    mission.strategy = strategy;
    mission.currentValue = current;
    mission.requiredValues = std::move(targets);
    mission.reset_key = resetKey;
    return mission;
}

TEST(AchievementTest, ReportsAddUpKeepTheBestOrResetAndStopAtTheTarget) {
    using S = Achievement::Strategy;
    // Worked through: 8 + 5 is held at the target of 10, and a report under another key changes
    // nothing. Keeping the best leaves 300 against 200 and takes 450. In the last case the
    // mission's own key is also its reset key, and the reset wins: the value becomes 0, not 4 + 3.
    struct Case {
        Achievement mission;
        std::map<std::string, int> report;
        int after;
    } cases[] = {
        {Mission("serve_customer", S::INCREMENTAL, 8, {10}), {{"serve_customer", 5}}, 10},
        {Mission("serve_customer", S::INCREMENTAL, 8, {10}), {{"earn_coins", 5}}, 8},
        {Mission("earn_coins", S::NONINCREMENTAL, 300, {1000}), {{"earn_coins", 200}}, 300},
        {Mission("earn_coins", S::NONINCREMENTAL, 300, {1000}), {{"earn_coins", 450}}, 450},
        {Mission("level_passed", S::INCREMENTAL, 4, {5}, "level_failed"), {{"level_failed", 1}}, 0},
        {Mission("level_failed", S::INCREMENTAL, 4, {9}, "level_failed"), {{"level_failed", 3}}, 0},
    };
    // Bound by plain reference because UpdateStatus changes the mission held in the case.
    for (auto& [mission, report, after] : cases) {
        mission.UpdateStatus(report);
        EXPECT_EQ(mission.currentValue, after) << mission.key << " " << report.begin()->first;
    }
    // 7 is no known strategy. The report carries the mission's own key, so the strategy has to be
    // applied, and that throws instead of skipping the report.
    Achievement unknown = Mission("k", static_cast<S>(7), 0, {1});
    EXPECT_THROW(unknown.UpdateStatus({{"k", 1}}), std::invalid_argument);
}

TEST(AchievementTest, ARecordCountsIntoItselfAfterACopyOrAMoveAndFollowsAChangedStrategy) {
    using S = Achievement::Strategy;
    Achievement first = Mission("earn_coins", S::INCREMENTAL, 0, {1000});
    first.UpdateStatus({{"earn_coins", 100}});
    Achievement copy = first;
    // The copy starts from 100 and must add to its own value. Counting into the record it was
    // copied from would leave it at 100 and push the first to 200.
    copy.UpdateStatus({{"earn_coins", 100}});
    EXPECT_EQ(first.currentValue, 100);
    EXPECT_EQ(copy.currentValue, 200);
    std::vector<Achievement> slots{first};
    slots[0].UpdateStatus({{"earn_coins", 1}});
    // Growing the vector moves its elements to new storage. The record in slot 0, at 101 by now,
    // must go on counting into its new place and reach 102.
    for (int grow = 0; grow < 8; ++grow) slots.push_back(copy);
    slots[0].UpdateStatus({{"earn_coins", 1}});
    EXPECT_EQ(slots[0].currentValue, 102);
    // The strategy is changed through the plain field with no further call, so UpdateStatus has to
    // notice it. Adding would give 150; keeping the best leaves 100.
    first.strategy = S::NONINCREMENTAL;
    first.UpdateStatus({{"earn_coins", 50}});
    EXPECT_EQ(first.currentValue, 100) << "the best single report counts now";
}

TEST(AchievementTest, TheStreakDayPicksTargetAndRewardAndShortListsUseTheirLast) {
    Achievement mission = Mission("serve_customer", Achievement::Strategy::INCREMENTAL, 0, {5, 6, 7, 8, 9, 10, 11});
    // The day wraps over the seven-day week: 9 % 7 is 2, which picks the third target, 7. With two
    // targets, position 2 lies past the end and the last one, 6, is used.
    mission.dayIndex = 9;
    EXPECT_EQ(mission.GetRequiredValue(), 7);
    mission.requiredValues = {5, 6};
    EXPECT_EQ(mission.GetRequiredValue(), 6);
    mission.requiredValues.clear();
    EXPECT_EQ(mission.GetRequiredValue(), 0);
    // An empty reward list still yields one entry, with amount 0, so a caller may read front()
    // without checking the size.
    mission.rewards.clear();
    ASSERT_EQ(mission.GetRewards().size(), 1u);
    EXPECT_EQ(mission.GetRewards().front().amount, 0);
}

class MissionsTest : public DailyTest {
protected:
    // The menu is torn down first, while the ads service is still set. Both settings are global
    // and would otherwise carry over into the next test.
    void TearDown() override {
        DailyTest::TearDown();
        services::AdsService::Set(nullptr);
        local::ScriptedOutcomes::Clear();
    }
    static MissionManager& Missions() { return *MissionManager::Instance(); }
    // Hands out the manager's live list, so whatever a test writes here is what the next report or
    // claim works on.
    static std::vector<Achievement>& Slots() { return Missions().Missions().achievements; }
    // A slot's mission at some progress of its target.
    static Achievement& Set(int slot, const std::string& key, int current, int target) {
        Achievement& mission = Slots()[static_cast<size_t>(slot)];
        mission.key = key;
        mission.currentValue = current;
        // All seven days get the same target, so the streak day has no say in the result.
        mission.requiredValues.assign(7, target);
        return mission;
    }
    void OpenMissions() {
        Press("MapsMenu/MetaButtons/MissionButton");
        Frame(40);
    }
    // Slots count from 0 and the row objects from 1, so slot 0 is Mission1.
    static std::string Row(int slot) { return "GeneralAndMission/Window/Rows/Mission" + std::to_string(slot + 1); }
    // Every balance and every unlimited time's end: a gift grows one of them.
    static std::vector<int64_t> Holdings() {
        // Each money type adds two entries, its balance and then the ticks of its expiry date, so
        // two snapshots can be compared position by position.
        std::vector<int64_t> held;
        for (int type = 0; type <= static_cast<int>(data::MoneyType::Health); ++type) {
            const auto money = static_cast<data::MoneyType>(type);
            held.push_back(SaveManager::GetMoneyCount(money));
            held.push_back(engine::Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(money)).Ticks());
        }
        return held;
    }
};

TEST_F(MissionsTest, ANewPlayerGetsAMissionFromEachGroupSavedAtOnce) {
    Launch();
    ASSERT_EQ(Slots().size(), 3u);
    // Reads the list back from the save rather than from the manager, which shows that the draw
    // was written during the launch itself.
    const auto saved = SaveManager::GetTheObject<data::MissionList>(SaveManager::kDailyMissionList);
    ASSERT_TRUE(saved);
    for (size_t slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(Slots()[slot].IsEmpty());
        EXPECT_EQ(saved->achievements[slot].id, Slots()[slot].id);
        EXPECT_FALSE(Slots()[slot].GetRewards().empty());
    }
    // The start of an id tells the groups apart here, so the first two slots must differ in their
    // first six characters.
    EXPECT_NE(Slots()[0].id.substr(0, 6), Slots()[1].id.substr(0, 6));
}

TEST_F(MissionsTest, TheStreakDayGrowsOnConsecutiveDaysAndStartsAgainAfterAMissedOne) {
    Launch();
    EXPECT_EQ(Missions().DayIndex(), 0);
    MoveClock(minutes(24 * 60));
    Launch();
    EXPECT_EQ(Missions().DayIndex(), 1);
    // A second launch on the same day must not count as another day of the streak.
    Launch();
    EXPECT_EQ(Missions().DayIndex(), 1);
    // Two days on, one whole day has passed without a launch, so the streak falls back to 0.
    MoveClock(minutes(2 * 24 * 60));
    Launch();
    EXPECT_EQ(Missions().DayIndex(), 0);
}

TEST_F(MissionsTest, ServingCustomersFinishesAMissionThatShowsItsBadgeAndPaysOnceOnTheScreen) {
    Launch();
    // 8 + 5 passes the target, so the value stops at 10 and the status changes with the same
    // report.
    Set(0, "serve_customer", 8, 10);
    MissionUpdateHelper::UpdateMissions({{"serve_customer", 5}});
    EXPECT_EQ(Slots()[0].status, Status::ACCOMPLISHED);
    EXPECT_EQ(Slots()[0].currentValue, 10);
    EXPECT_TRUE(Shown("MapsMenu/MetaButtons/MissionButton/NotificationParentObject"));
    EXPECT_EQ(TextOf("MapsMenu/MetaButtons/MissionButton/NotificationParentObject/Text"), "1");

    OpenMissions();
    ASSERT_TRUE(Shown(Row(0)));
    // Copied before the claim, because claiming empties the slot and its rewards could no longer
    // be read from it.
    const auto rewards = Slots()[0].GetRewards();
    const int before = Balance(rewards.front().type);
    Press(Row(0) + "/ClaimButton");
    Frame();
    EXPECT_EQ(Balance(rewards.front().type), before + rewards.front().amount);
    EXPECT_TRUE(Slots()[0].IsEmpty());
    EXPECT_EQ(Slots()[0].status, Status::CLAIMED);
    // The emptied slot keeps the time of the claim, and its wait is measured from there. The
    // margin of a second allows for the frame that has run.
    EXPECT_LT(Now() - engine::Date::FromBinary(Slots()[0].achievementTime), std::chrono::seconds(1));
    EXPECT_EQ(Missions().Missions().missionWeeklyProgress, 1);
    EXPECT_FALSE(Shown("MapsMenu/MetaButtons/MissionButton/NotificationParentObject"));
    EXPECT_TRUE(Shown(Row(0) + "/CountDown"));
}

TEST_F(MissionsTest, AnEmptiedSlotWaitsADayAcrossARelaunchThenDrawsANewMission) {
    Launch();
    Missions().StartWaiting(1);
    // With exactly MissionTime minutes gone the slot is still empty after a relaunch; one more
    // minute ends the wait.
    MoveClock(minutes(MissionManager::MissionTime));
    Launch();
    EXPECT_TRUE(Slots()[1].IsEmpty());
    MoveClock(minutes(1));
    Launch();
    EXPECT_FALSE(Slots()[1].IsEmpty());
    EXPECT_EQ(Slots()[1].status, Status::UNACCOMPLISHED);
}

TEST_F(MissionsTest, AWaitEndingWithTheScreenOpenDrawsTheMissionAFrameLater) {
    Launch();
    Missions().StartWaiting(2);
    // Stops two seconds short of the end, so the screen opens with the wait still running and the
    // 150 frames below carry it past the end. MoveClock takes whole minutes only, hence the direct
    // call.
    engine::Clock::Move(minutes(MissionManager::MissionTime) - std::chrono::seconds(2));
    OpenMissions();
    ASSERT_TRUE(Shown(Row(2) + "/CountDown"));
    EXPECT_TRUE(Slots()[2].IsEmpty());
    Frame(150);
    EXPECT_FALSE(Slots()[2].IsEmpty());
    EXPECT_TRUE(Shown(Row(2) + "/ClaimButton"));
}

TEST_F(MissionsTest, AVideoRefillsAWaitingSlotAndTheNewMissionIsSaved) {
    services::ServiceAnswers::Install();
    services::AdsService::Set(std::make_unique<local::LocalAds>());
    Launch();
    Missions().StartWaiting(0);
    OpenMissions();
    Press(Row(0) + "/RemoveTimerButton");
    Frame(60);
    EXPECT_TRUE(Slots()[0].IsEmpty()) << "the warning asks first";
    Press("WarningPopupHolder/WarningPopup/Window/WatchVideoPopupMenu/Buttons/WatchVideo");
    Frame(300);
    EXPECT_FALSE(Slots()[0].IsEmpty());
    EXPECT_TRUE(Shown("GeneralAndMission")) << "the warning goes back to the missions";
    // The id is kept for the check after the relaunch, which reads the saved list again: a refill
    // left unsaved would not show the same mission.
    const std::string drawn = Slots()[0].id;
    Launch();
    EXPECT_EQ(Slots()[0].id, drawn);
}

TEST_F(MissionsTest, TheTrackOpensItsGiftsAndAGiftReachedJustBeforeClosingIsStillPaid) {
    Launch();
    // One point short of a gift: the claim brings the track to 9, and the gift is still pending
    // when the screen is left.
    Missions().Missions().missionWeeklyProgress = 8;
    Set(0, "serve_customer", 10, 10).status = Status::ACCOMPLISHED;
    OpenMissions();
    auto& screen = *Menu("GeneralAndMission").Get<MissionMenuUI>();
    Press(Row(0) + "/ClaimButton");
    EXPECT_EQ(Missions().Missions().missionWeeklyProgress, 9);
    EXPECT_TRUE(screen.HasPendingGift());
    // Taken after the claim and before going back, so the comparison covers what is paid from the
    // closing on.
    const auto before = Holdings();
    menus->GoBack(0, nullptr);
    Frame(5);
    EXPECT_FALSE(screen.HasPendingGift());
    const auto after = Holdings();
    bool grew = false;
    // The gift may be of any money type, so growth in a single entry is enough.
    for (size_t i = 0; i < before.size(); ++i) grew = grew || after[i] > before[i];
    EXPECT_TRUE(grew) << "the gift is paid as an amount or as unlimited time";
}

TEST_F(MissionsTest, ClosingWithTwentyOnePointsStartsTheTrackAgainAndTheNextShowingDrawsItEmpty) {
    Launch();
    // 21 points fill the track, and the fourth gift stays checked while the screen is open. Only
    // closing sets the progress to 0, and the second opening must redraw the gifts rather than
    // keep the old check marks.
    Missions().Missions().missionWeeklyProgress = 21;
    OpenMissions();
    EXPECT_TRUE(Shown("GeneralAndMission/Window/Track/Gifts/Gift4/Check"));
    menus->GoBack(0, nullptr);
    Frame(5);
    EXPECT_EQ(Missions().Missions().missionWeeklyProgress, 0);
    OpenMissions();
    EXPECT_FALSE(Shown("GeneralAndMission/Window/Track/Gifts/Gift4/Check"));
}

TEST_F(MissionsTest, ASavedListOfMoreSlotsThanGroupsKeepsThree) {
    data::MissionList damaged;
    // Five empty slots are saved where three are expected. The launch has to cut the list down,
    // not merely fill it up.
    damaged.achievements.assign(5, Achievement(Achievement::kEmptyID));
    SaveManager::SaveTheObject(SaveManager::kDailyMissionList, damaged);
    Launch();
    EXPECT_EQ(Slots().size(), 3u);
}

TEST(SingleMissionTest, CountsLikeADailyMissionPaysByTypeAndClonesOnlyItsProgress) {
    meta::Mission mission;
    mission.id = "first_steps";
    mission.key = "serve_customer";
    mission.requiredValue = 10;
    mission.currentValue = 4;
    mission.rewards = {{data::MoneyType::Coin, 100, false, false}, {data::MoneyType::Coin, 50, false, false}};
    // Before a strategy is set, a report of 3 leaves the 4 in place, so nothing is added by
    // default. As INCREMENTAL, 4 + 30 is held at the required 10, which achieves the mission.
    mission.UpdateStatus({{"serve_customer", 3}});
    EXPECT_EQ(mission.currentValue, 4);
    mission.strategy = meta::Mission::Strategy::INCREMENTAL;
    mission.UpdateStatus({{"serve_customer", 30}});
    EXPECT_TRUE(mission.IsAchieved());
    // Rewards of one type are summed into one entry: 100 + 50.
    EXPECT_EQ(mission.GetRewards().at(data::MoneyType::Coin), 150);
    const meta::Mission copy = mission.Clone();
    // The clone carries the progress but no rewards, so it can't stand in for the mission when
    // paying out.
    EXPECT_EQ(copy.currentValue, 10);
    EXPECT_TRUE(copy.rewards.empty());
    EXPECT_EQ(meta::Mission::GetMessageKeyList({"Achievement_Serve", "Day", "AchievementTips"}).size(), 2u);
}

TEST(MissionRowTest, AKeyNamingAMapShowsThatMapAndAnyOtherIsGeneral) {
    EXPECT_EQ(MissionRowUI::MapLabelTerm("Map02_serve_customer"), "Map02Name");
    EXPECT_EQ(MissionRowUI::MapLabelTerm("serve_customer"), "General");
    EXPECT_EQ(MissionIcon::BadgeText(2), "2");
    // The badge has room for one digit, so any count from 10 up would not fit as it is; 10 reads
    // as 9+.
    EXPECT_EQ(MissionIcon::BadgeText(10), "9+");
}

}  // namespace
}  // namespace meta::testing
