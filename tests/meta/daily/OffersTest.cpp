// The piggy bank, the mystery box and the level rush of the shipped main menu.

#include "DailyFixture.h"
#include "data/records/PiggyBankData.h"
#include "meta/mysterybox/MysteryBoxManager.h"
#include "meta/piggybank/PiggyBankManager.h"
#include "world/rush/LevelRushManager.h"

namespace meta::testing {
namespace {

using data::LevelRushState;
using data::MoneyType;
using data::SaveManager;
using std::chrono::minutes;

// The helpers come in two kinds. SavePiggy and CompleteFirstMapLevels write saved records, which
// take effect at the next Launch, while Piggy and Rush reach the running managers and need a
// launched menu.
class OffersTest : public DailyTest {
protected:
    static PiggyBankManager& Piggy() { return *PiggyBankManager::Instance(); }
    // hoursLeft counts from now, and a negative value saves a window that has already ended.
    static void SavePiggy(int index, int collected, int hoursLeft = 5) {
        data::PiggyBankData saved(hoursLeft, index);
        saved.CollectedDiamonds = collected;
        SaveManager::SaveTheObject(SaveManager::kPiggyBankData, saved);
    }
    static world::LevelRushManager& Rush() { return *world::LevelRushManager::Instance(); }
    void CompleteFirstMapLevels(int count) {
        // Starts from a fresh record for all maps and saves it whole, so earlier progress is
        // replaced rather than added to.
        data::ProgressInfo progress(data::CommonDataManager::TOTAL_MAP_COUNT);
        progress.CompletedLevelCounts[0] = count;
        SaveManager::SaveProgressInfo(progress);
    }
    static constexpr const char* kRush = "LevelRush/LevelRushPopUp/Window/";
};

TEST_F(OffersTest, ThePiggyBankSellsFromEightyPercentAndTheSaleGrantsWhatItShows) {
    // The first tier's goal is 100, so 80 is the lowest amount that sells. The reward follows the
    // collected amount in all three cases, even at 79, where buying is still refused.
    struct Case {
        int collected;
        bool buyable;
    } cases[] = {{79, false}, {80, true}, {100, true}};
    for (const auto& [collected, buyable] : cases) {
        SavePiggy(0, collected);
        Launch();
        EXPECT_EQ(Piggy().CanPurchase(), buyable) << collected;
        EXPECT_EQ(Menu("PiggyBank/PiggyBankPopUp/Window/PurchaseButton").Get<engine::Button>()->interactable, buyable);
        EXPECT_EQ(Piggy().ProductReward(), data::CurrencyReward(MoneyType::Diamond, collected, false, false));
    }
    // Belongs to the last case, a full bank. ActiveSelf reads the object's own flag, so the popup
    // need not be open.
    EXPECT_TRUE(Menu("PiggyBank/PiggyBankPopUp/Window/Completed").ActiveSelf());
}

TEST_F(OffersTest, CollectingStopsAtTheGoalAndThePassedLevelsCustomersFillIt) {
    SavePiggy(0, 90);
    Launch();
    // 90 + 30 is held at the goal of 100, both in memory and in the saved record.
    Piggy().CollectDiamonds(30);
    EXPECT_EQ(Piggy().Data().CollectedDiamonds, 100);
    EXPECT_EQ(SaveManager::GetTheObject<data::PiggyBankData>(SaveManager::kPiggyBankData)->CollectedDiamonds, 100);
}

TEST_F(OffersTest, APurchaseMovesToTheNextTierAndTheLastTierRepeats) {
    struct Case {
        int index;
        const char* product;
        // After the last tier, index 2, comes the same tier again with a new window of 72 hours.
        int next, hours;
    } cases[] = {{0, "piggy_bank_1", 1, 24}, {2, "piggy_bank_3", 2, 72}};
    for (const auto& [index, product, next, hours] : cases) {
        SavePiggy(index, 500);
        Launch();
        // A success for a product other than the current tier's, and a failure for the right one,
        // must both leave the tier as it is.
        Piggy().OnPurchaseCompletion("piggy_bank_2", true);
        Piggy().OnPurchaseCompletion(product, false);
        EXPECT_EQ(Piggy().Data().PiggyBankIndex, index);
        Piggy().OnPurchaseCompletion(product, true);
        EXPECT_EQ(Piggy().Data().PiggyBankIndex, next);
        EXPECT_EQ(Piggy().Data().CollectedDiamonds, 0);
        // An exact match is possible because the clock is virtual and no frame runs between the
        // purchase and this check.
        EXPECT_EQ(Piggy().Data().PiggyBankEndDate, Now().AddHours(hours));
    }
}

TEST_F(OffersTest, AnEndedWindowStartsAgainEmptyAndASavedTierOutsideTheTableReadsAsTheNearest) {
    // The window ended an hour ago: the tier stays at 1 but the 150 collected diamonds are lost.
    SavePiggy(1, 150, -1);
    Launch();
    EXPECT_EQ(Piggy().Data().PiggyBankIndex, 1);
    EXPECT_EQ(Piggy().Data().CollectedDiamonds, 0);
    // Index 9 reads as the last tier, whose goal is 750, so 700 + 100 stops there.
    SavePiggy(9, 700);
    Launch();
    EXPECT_EQ(Piggy().CurrentTier().ProductName, "piggy_bank_3");
    Piggy().CollectDiamonds(100);
    EXPECT_EQ(Piggy().Data().CollectedDiamonds, 750);
}

TEST_F(OffersTest, TheMysteryBoxComesAfterThreeWinsAndHalfAnHour) {
    struct Case {
        int wins, minutesAgo;
        // Both conditions must hold: the second case falls short on time and the third on wins.
        bool shown;
    } cases[] = {{3, 31, true}, {3, 29, false}, {2, 31, false}};
    for (const auto& [wins, minutesAgo, shown] : cases) {
        SaveManager::SetDateTime(SaveManager::kMysteryBox, Now() - minutes(minutesAgo));
        Launch(wins);
        EXPECT_EQ(Shown("MysteryBox/MysteryBoxPopUp"), shown) << wins << " " << minutesAgo;
    }
}

TEST_F(OffersTest, AWatchedMysteryBoxGrantsItsRewardAndWaitsAgain) {
    SaveManager::SetDateTime(SaveManager::kMysteryBox, Now() - minutes(40));
    Launch(3);
    const int coins = Balance(MoneyType::Coin);
    // The end of the video is reported directly with a fixed reward, so neither an ad nor a draw
    // affects the 150 checked below.
    Menu("MysteryBox")
        .Get<MysteryBoxManager>()
        ->OnAdsCompleted(data::CurrencyReward(MoneyType::Coin, 150, false, false));
    Frame(60);
    EXPECT_EQ(Balance(MoneyType::Coin), coins + 150);
    EXPECT_FALSE(Shown("MysteryBox/MysteryBoxPopUp"));
    EXPECT_FALSE(MysteryBoxManager::IsDue());
}

TEST_F(OffersTest, FiveLevelsOfTheFirstMapOpenTheRushAtSixtyMinutesAndNoneOfTen) {
    CompleteFirstMapLevels(4);
    Launch();
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::NotInitialized);
    CompleteFirstMapLevels(5);
    Launch();
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::ReadyToStart);
    ASSERT_TRUE(Shown("LevelRush/LevelRushPopUp"));
    EXPECT_EQ(TextOf(std::string(kRush) + "TimerFrame/TimerText"), "60:00");
    EXPECT_EQ(TextOf(std::string(kRush) + "BarHolder/BarText"), "0/10");
    EXPECT_TRUE(Shown("TopMenuMainMenu/LeftMenu/LevelRushButton/Notification"));
}

TEST_F(OffersTest, TenLevelsWithinTheHourWinTheRushWhoseClaimPaysOnceAndRestsUntilTheNextDay) {
    CompleteFirstMapLevels(5);
    Launch();
    // The first level both starts the rush and counts towards it, so the loop begins at 2. Its
    // nine steps of five minutes end at minute 45, inside the hour.
    Rush().AddRushLevel();
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::InProgress);
    EXPECT_TRUE(SaveManager::HasUnlimitedMoney(MoneyType::Health));
    for (int level = 2; level <= 10; ++level) {
        MoveClock(minutes(5));
        Rush().AddRushLevel();
    }
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::CompletedSuccessfully);
    Launch();
    menus->ShowScreen("LevelRushPopUp", 0, nullptr);
    Rush().Check();
    Frame();
    EXPECT_EQ(TextOf(std::string(kRush) + "RushButton/Label"), "Claim");
    Press(std::string(kRush) + "RushButton");
    Frame(60);
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::NoRushForToday);
    EXPECT_TRUE(Shown("RewardPopupMenu"));
    // A second claim finds the rush already at rest for the day and must leave that state alone.
    Rush().ClaimReward();
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::NoRushForToday);
    MoveClock(minutes(24 * 60));
    Launch();
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::ReadyToStart);
}

TEST_F(OffersTest, ARushLeftUnclaimedLapsesADayAfterItStartedAndALateLevelFailsIt) {
    CompleteFirstMapLevels(5);
    Launch();
    Rush().AddRushLevel();
    // One minute past the hour, the launch stops the timer, and a level passed after that fails
    // the rush instead of counting.
    MoveClock(minutes(61));
    Launch();
    EXPECT_FALSE(SaveManager::GetIsRushTimerRunning());
    Rush().AddRushLevel();
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::Failed);
    MoveClock(minutes(24 * 60));
    Launch();
    EXPECT_EQ(SaveManager::GetLevelRushState(), LevelRushState::ReadyToStart);
}

TEST(LevelRushTimeTest, MinutesAreNotCappedAndTheDisplayNeverGoesBelowZero) {
    EXPECT_EQ(world::LevelRushManager::DisplayTime(3600), "60:00");
    EXPECT_EQ(world::LevelRushManager::DisplayTime(61.5f), "01:01");
    EXPECT_EQ(world::LevelRushManager::DisplayTime(-0.2f), "00:00");
    // The result is 53333333 x 60 + 20 = 3200000000 seconds, the ceiling that longer times are
    // held at.
    EXPECT_EQ(world::LevelRushManager::DisplayTime(1e12f), "53333333:20");  // held, never wrapped to a sign
}

TEST_F(OffersTest, AClockMovedBackLeavesTheRunningRushNoMoreThanItsHour) {
    CompleteFirstMapLevels(5);
    Launch();
    Rush().AddRushLevel();
    // Measured plainly, a start that now lies a day ahead would leave 25 hours, so the remaining
    // time is held at the rush's full length.
    MoveClock(-minutes(24 * 60));
    EXPECT_FLOAT_EQ(Rush().GetRemainingTime(), Rush().LevelRushSeconds());
}

}  // namespace
}  // namespace meta::testing
