// The energy service of the shipped main menu: the refill by time from the saved take date,
// spending, unlimited energy and the bar in the top bar.

#include "meta/energy/EnergyManager.h"

#include <chrono>

#include "../../level/screens/ScreensFixture.h"
#include "commerce/ads/AdsManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "local/LocalAds.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

namespace meta {
namespace {

using data::MoneyType;
using data::SaveManager;
using std::chrono::minutes;

// Drives the running energy service against a virtual clock. Tests put a balance and a due date
// into the save, let time pass by moving the clock or running seconds, and read the result from
// the save and the menu's texts.
class EnergyManagerTest : public level::testing::ScreensTest {
protected:
    void SetUp() override {
        // The clock is set before the base fixture starts the menu, so the service's first dates
        // already come from virtual time. The instance is fetched afterwards, once it exists.
        engine::Clock::SetVirtual(engine::Date::FromTicks(639'000'000'000'000'000, engine::DateKind::Local));
        ScreensTest::SetUp();
        energy = EnergyManager::Instance();
    }
    void TearDown() override {
        ScreensTest::TearDown();
        engine::Clock::UseReal();
        // One test sets the time scale to 0. The scale is global, so it is put back for the tests
        // that follow.
        engine::Time::SetScale(1);
        services::AdsService::Set(nullptr);
        local::ScriptedOutcomes::Clear();
    }
    static int Balance() { return SaveManager::GetMoneyCount(MoneyType::Health); }
    static engine::Date Now() { return engine::Clock::Now(); }
    // A balance and a take date some minutes in the past, then a return to the app.
    void Saved(int balance, int minutesAgo) {
        // Both values have to be saved before the check, which works out the refill from them. A
        // negative minutesAgo puts the date ahead: -20 means the next unit is 20 minutes away and
        // nothing is added yet.
        SaveManager::SetMoneyCount(MoneyType::Health, balance);
        SaveManager::SetEnergyTakeTime((Now() - minutes(minutesAgo)).ToBinary());
        energy->CheckTimePassedForEnergy();
    }
    // The saved date is when the next unit is due, not when the last one was taken.
    static engine::Date Due() { return engine::Date::FromBinary(SaveManager::GetTakeEnergyDate()); }
    static void LeaveAndReturn() {
        engine::App::Focused.Raise(false);
        engine::App::Focused.Raise(true);
        Frame();
    }
    static constexpr const char* kPopupTimer = "NotEnoughEnergyPopUp/Window/Timer/TimerText";
    static constexpr const char* kFrame = "NotEnoughEnergyPopUp/Window/AlertFrame/";

    EnergyManager* energy = nullptr;
};

TEST_F(EnergyManagerTest, AFirstStartFillsTheBar) {
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(TextOf("TopMenuMainMenu/ButtonHolder/EnergySystem/EnergyBar/EnergyCount"), "5/5");
}

TEST_F(EnergyManagerTest, TimeRefillsOneUnitPerIntervalAndTheNextIsAFullIntervalAway) {
    struct Case {
        // One unit comes at the due date and one more for each full 30 minutes after it: 75
        // minutes give 1 + 2, so 2 becomes 5. 29 minutes give one unit, 30 give two, and 0 already
        // gives one. The bar stops at 5.
        int balance, minutesAgo, after;
    } cases[] = {{2, 75, 5}, {4, 10, 5}, {1, 29, 2}, {1, 30, 3}, {0, 0, 1}};
    for (const auto& [balance, minutesAgo, after] : cases) {
        Saved(balance, minutesAgo);
        EXPECT_EQ(Balance(), after) << balance << " " << minutesAgo;
        // Time left over is not carried on: even 29 minutes past the due date, the next unit is a
        // full 30 minutes away.
        EXPECT_EQ(Due(), Now() + minutes(30)) << balance << " " << minutesAgo;
    }
}

TEST_F(EnergyManagerTest, ASpendFromAFullBarStartsTheClockAndOneBelowItLeavesTheClockAlone) {
    energy->DecreaseTheEnergy(1, "Failed");
    EXPECT_EQ(Balance(), 4);
    EXPECT_EQ(Due(), Now() + minutes(30));
    engine::Clock::Move(minutes(10));
    energy->DecreaseTheEnergy(1, "Restart_Game");
    EXPECT_EQ(Balance(), 3);
    // Ten of the 30 minutes have passed and the second spend must not restart them, or a player
    // who keeps spending would never see a refill.
    EXPECT_EQ(Due(), Now() + minutes(20));
    // More than is held spends what is held; nothing spends nothing.
    energy->DecreaseTheEnergy(9, "Left_Game");
    EXPECT_EQ(Balance(), 0);
    energy->DecreaseTheEnergy(1, "Left_Game");
    EXPECT_EQ(Balance(), 0);
}

TEST_F(EnergyManagerTest, AddingHasNoCapAndTimeThenAddsNothing) {
    energy->IncrementTheEnergy(1, "Watch_Video");
    EXPECT_EQ(Balance(), 6);
    // Three intervals pass, yet 6 stays 6: the refill neither adds to a bar above 5 nor cuts it
    // back.
    engine::Clock::Move(minutes(90));
    energy->CheckTimePassedForEnergy();
    EXPECT_EQ(Balance(), 6);
}

TEST_F(EnergyManagerTest, UnlimitedEnergyTakesNothingAndShowsInfinity) {
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 60);
    // The bar shows the change only after a frame has run.
    Frame();
    EXPECT_TRUE(EnergyManager::HasUnlimitedEnergy());
    energy->DecreaseTheEnergy(1, "Failed");
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(TextOf("TopMenuMainMenu/ButtonHolder/EnergySystem/EnergyBar/EnergyCount"), "∞");
    EXPECT_TRUE(Shown("TopMenuMainMenu/ButtonHolder/EnergySystem/EnergyBar/InfiniteTimer"));
}

TEST_F(EnergyManagerTest, AReloadTimeUnderAMinuteIsKeptAtOne) {
    // An interval of 0 is raised to one minute, so units can't all fall due at once.
    energy->SetWaitInterval(0);
    EXPECT_EQ(energy->WaitInterval(), 1);
    energy->SetWaitInterval(45);
    // Spending from a full bar sets a new due date, which shows the changed interval at work.
    energy->DecreaseTheEnergy(1, "Failed");
    EXPECT_EQ(Due(), Now() + minutes(45));
}

TEST_F(EnergyManagerTest, DiamondsFillTheBarAtThePriceOfTheMissingUnits) {
    SaveManager::SetMoneyCount(MoneyType::Diamond, 450);
    // One unit is held, so four are missing at 100 diamonds each: 400 of the 450 are spent and 50
    // remain, even though the button is pressed twice.
    Saved(1, -20);
    Open("NotEnoughEnergyPopUp");
    EXPECT_EQ(TextOf("NotEnoughEnergyPopUp/Window/AlertFrame/FullUpEnergyButton/DiamondQuantityText"), "400");
    EXPECT_EQ(TextOf("NotEnoughEnergyPopUp/Window/AlertFrame/InformationText"),
              "One energy comes back every 30 minutes.");
    Press("NotEnoughEnergyPopUp/Window/AlertFrame/FullUpEnergyButton");
    // One choice: the popup is closing.
    Press("NotEnoughEnergyPopUp/Window/AlertFrame/FullUpEnergyButton");
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 50);
    Seconds(1.7);
    EXPECT_FALSE(Shown("NotEnoughEnergyPopUp"));
}

TEST_F(EnergyManagerTest, ShortOfDiamondsTheBarStaysAsItIsAndAWarningSaysWhy) {
    // Two missing units cost 200. With 50 diamonds there is no partial fill: neither balance
    // changes.
    SaveManager::SetMoneyCount(MoneyType::Diamond, 50);
    Saved(3, -20);
    Open("NotEnoughEnergyPopUp");
    Press("NotEnoughEnergyPopUp/Window/AlertFrame/FullUpEnergyButton");
    Seconds(0.6);
    EXPECT_EQ(Balance(), 3);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 50);
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoDiamondPopupMenu"));
}

TEST_F(EnergyManagerTest, TheMenusAndThePopupsCountdownsToOneDueDateBringOneUnit) {
    Saved(3, -1);
    Open("NotEnoughEnergyPopUp");
    // Only hours and minutes are compared, because the seconds depend on how long the opening
    // took.
    EXPECT_EQ(TextOf(kPopupTimer).substr(0, 6), "00:01:");
    // Runs past the due date with the menu's and the popup's countdowns both reaching zero. Each
    // of them adding a unit would give 5.
    Seconds(62);
    EXPECT_EQ(Balance(), 4);
    EXPECT_GT(Due(), Now() + minutes(29));
    // The popup's countdown counts on to the next unit, and a finished one started again at a
    // return to the app takes nothing more.
    EXPECT_EQ(TextOf(kPopupTimer).substr(0, 6), "00:29:");
    LeaveAndReturn();
    Seconds(2);
    EXPECT_EQ(Balance(), 4);
    EXPECT_EQ(TextOf("TopMenuMainMenu/ButtonHolder/EnergySystem/Timer/TimerText").substr(0, 6), "00:29:");
}

TEST_F(EnergyManagerTest, TheFillUpChargesForTheUnitsMissingAtTheTap) {
    SaveManager::SetMoneyCount(MoneyType::Diamond, 500);
    Saved(3, -1);
    Open("NotEnoughEnergyPopUp");
    EXPECT_EQ(TextOf(std::string(kFrame) + "FullUpEnergyButton/DiamondQuantityText"), "200");
    Seconds(62);
    // A unit arrived while the popup was open, so only one is missing at the tap. The charge is
    // 100, not the 200 shown at opening.
    ASSERT_EQ(Balance(), 4);
    Press(std::string(kFrame) + "FullUpEnergyButton");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 400);
    EXPECT_EQ(Balance(), 5);
}

TEST_F(EnergyManagerTest, TheRefillPanelClosesInRealTimeOverAPausedLevel) {
    SaveManager::SetMoneyCount(MoneyType::Diamond, 500);
    Saved(4, -20);
    Open("NotEnoughEnergyPopUp");
    // With the scale at 0, scaled time stands still. The panel closes only if its closing runs on
    // real time.
    engine::Time::SetScale(0);
    Press(std::string(kFrame) + "FullUpEnergyButton");
    Seconds(1.7);
    EXPECT_EQ(Balance(), 5);
    EXPECT_FALSE(Shown("NotEnoughEnergyPopUp"));
}

TEST_F(EnergyManagerTest, AWatchedVideoBringsOneUnitAndAnythingElseNothing) {
    services::ServiceAnswers::Install();
    services::AdsService::Set(std::make_unique<local::LocalAds>());
    // The provider is started after the local ads service is in place, so it starts with that one.
    commerce::AdsManager::StartProvider();
    struct Case {
        const char* outcome;
        int after;
        bool closed;
    } cases[] = {{"skip", 2, false}, {"fail", 2, false}, {"", 3, true}};
    // Saved once, before the loop, so the cases share one balance: two videos without a reward
    // leave it at 2 and the last brings it to 3. The due date is 20 minutes off, so no timed unit
    // mixes in.
    Saved(2, -20);
    for (const auto& [outcome, after, closed] : cases) {
        local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, outcome);
        Open("NotEnoughEnergyPopUp");
        Press(std::string(kFrame) + "WatchAdButton");
        Seconds(5.5);
        EXPECT_EQ(Balance(), after) << outcome;
        EXPECT_EQ(Shown("NotEnoughEnergyPopUp"), !closed) << outcome;
        // A video that was not rewarded leaves the popup open, and it has to be closed before the
        // next case opens it again.
        if (!closed) menus->GoBack(0);
        Frame();
    }
    local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, "unavailable");
    Open("NotEnoughEnergyPopUp");
    Press(std::string(kFrame) + "WatchAdButton");
    Seconds(0.6);
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoVideoPopup"));
    EXPECT_EQ(Balance(), 3);
}

TEST_F(EnergyManagerTest, ALaunchLongAfterTheDueDateRefillsEveryIntervalPassed) {
    // Writes the save without the Saved helper, which would refill at once. Here the scene load
    // itself must add the three units due after 75 minutes.
    SaveManager::SetMoneyCount(MoneyType::Health, 2);
    SaveManager::SetEnergyTakeTime((Now() - minutes(75)).ToBinary());
    engine::Scenes::LoadNow("MainMenu");
    Frame(2);
    EXPECT_EQ(Balance(), 5);
    // A full bar has no next unit to wait for, so the countdown is hidden.
    EXPECT_FALSE(Shown("TopMenuMainMenu/ButtonHolder/EnergySystem/Timer"));
}

}  // namespace
}  // namespace meta
