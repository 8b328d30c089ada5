// The level controller in a main menu scene of its own: the menu stack with the level's screens,
// the first map's tables, and a level canvas. Seats are not needed for what is tried here: the
// end of a play and its screens, the offers, the records and the figures.

#include "level/GamePlayController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LevelSceneTest.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "shell/menus/MenuSystem.h"
#include "shell/menus/PopUpMenu.h"
#include "tutorial/GameTutorialManager.h"

using namespace level;
using Quorvex::Analytics::AnalyticsBroadcaster;

namespace {

// One analytics event as the broadcaster passed it on. The two further arguments of the delegate
// are dropped.
struct Reported {
    std::string event;
    std::string item;
    float value;
};

class GamePlayControllerTest : public testing_support::LevelSceneTest {
protected:
    GamePlayControllerTest() : LevelSceneTest("level-controller") {}

    void SetUp() override {
        OpenScene();
        auto& root = scene.Root();
        // Present from the start so that tests can switch the tutorial on and off through
        // isTutorialActive.
        tutorialManager = &root.Add<tutorial::GameTutorialManager>();
        root.AddChild("Variables").Add<data::CommonVariables>();
        common = &root.AddChild("Common").Add<data::CommonDataManager>();
        common->SetDataManager(1);
        auto& menus = root.AddChild("MenuCanvas");
        for (const char* name : {"MapsMenu", "GameMenu", "RestartMenu"}) menus.AddChild(name).Add<shell::MenuScreen>();
        for (const char* name : {"LevelUpPopupMenu", "BoostMoreTimeCustomerPopUp", "BoostSecondChancePopUp",
                                 "LoadingScreenPopup", "PauseMenu"})
            menus.AddChild(name).Add<shell::PopUpMenu>();
        menuSystem = &menus.Add<shell::MenuSystem>();
        controller = &root.AddChild("Map01GameCanvas").Add<GamePlayController>();
        Frames(2);
        // Added after the first frames, so events from setting up the scene are not in the list.
        reporter = AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
            [this](const std::string& event, const std::string& item, float value, auto*, auto*) {
                reported.push_back({event, item, value});
            });
        // The notices are told apart by their address. Each listener's id is kept beside it,
        // because removal needs both.
        for (auto* notice : {&GamePlayController::OnEndOfGame, &GamePlayController::OnGameBeforeEndOfGame})
            counters.emplace_back(notice, notice->Add([this, notice] { ++raised[notice]; }));
    }
    void TearDown() override {
        // The delegate and the notices are static and outlive the fixture, while the listeners
        // hold its address. They have to go before the scene does, or the next test's events would
        // reach a dead object.
        AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(reporter);
        for (auto [notice, id] : counters) notice->Remove(id);
        LevelSceneTest::TearDown();
    }

    // Rounds down and adds one frame, so the time run is not cut short by the division.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }
    bool Showing(const char* screen) const { return menuSystem->GetScreen(screen)->GetObject().ActiveSelf(); }
    data::LevelUnlockInfo& Unlock() { return *common->dataManager->levelUnlockInfo; }
    // A play of a level as it stands when the level-end screen opens.
    void FinishPlay(int level, bool passed) {
        // Levels count from 0 here, so 4 is the level reported as Level05. Only the recording step
        // runs, with no screens or notices, so several plays can follow each other without waiting
        // for fades.
        controller->lastPlayedLevelID = level;
        controller->isLevelPassed = passed;
        controller->UpgradeMapInfoOnEndOfTheGame();
    }
    int Count(const std::string& event) const {
        return static_cast<int>(
            std::count_if(reported.begin(), reported.end(), [&](const Reported& r) { return r.event == event; }));
    }
    const Reported* Last(const std::string& event) const {
        // Searched from the newest back. The pointer leads into the vector and may go stale with
        // the next reported event; it is null when there was none, so tests check it before
        // reading through it.
        for (auto it = reported.rbegin(); it != reported.rend(); ++it)
            if (it->event == event) return &*it;
        return nullptr;
    }

    tutorial::GameTutorialManager* tutorialManager = nullptr;
    data::CommonDataManager* common = nullptr;
    shell::MenuSystem* menuSystem = nullptr;
    GamePlayController* controller = nullptr;
    std::vector<Reported> reported;
    // Reading a notice that was never raised adds it with 0, so the counts can be compared without
    // a lookup first.
    std::map<GamePlayController::GamePlayEvent*, int> raised;
    int reporter = 0;
    std::vector<std::pair<GamePlayController::GamePlayEvent*, int>> counters;
};

TEST(GamePlayControllerPatienceTest, EarlyLevelsWaitLongerAndLateOnesShorter) {
    // The shift is half the change on the first level, 3 for 6 and 5 for 10, and fades to 0 around
    // the middle of the 40 levels. On the last one it is negative but smaller, -2 and -4, so
    // customers lose less patience late than they gain early.
    struct Case {
        int change, level, shift;
    };
    for (const Case& c : {Case{6, 0, 3}, Case{6, 1, 3}, Case{6, 19, 0}, Case{6, 21, 0}, Case{6, 39, -2}, Case{10, 0, 5},
                          Case{10, 39, -4}})
        EXPECT_EQ(GamePlayController::PatienceShift(40, c.change, c.level), c.shift)
            << "change " << c.change << ", level " << c.level;
}

TEST_F(GamePlayControllerTest, TheEndScreenWaitsForARunningFadeAndOpensRecordsAndReportsOnce) {
    controller->lastPlayedLevelID = 0;
    // The half-second fade holds the menu lock, so both calls to end the game below arrive while
    // no screen can change.
    menuSystem->ShowScreen("GameMenu", 0.5f, nullptr);
    ASSERT_TRUE(menuSystem->MenuChangeLock());
    controller->EndOfTheGame();
    controller->EndOfTheGame();  // a declined offer and the back key in one breath
    // Still inside the fade, so the end screen must not have opened yet. The longer wait after it
    // covers the rest of this fade and the opening of the end screen.
    Seconds(0.3);
    EXPECT_FALSE(Showing("RestartMenu"));
    Seconds(1.5);
    EXPECT_TRUE(Showing("RestartMenu"));
    // The two calls made during the fade come down to one end: one notice, one report and one
    // counted play.
    EXPECT_EQ(raised[&GamePlayController::OnEndOfGame], 1);
    EXPECT_EQ(Count("Level_End"), 1);
    EXPECT_EQ(Unlock().PlayCountForStar[0], 1);
    // The play is already over, so a late call must not raise the notice again.
    controller->EndOfTheGame();
    Seconds(1);
    EXPECT_EQ(raised[&GamePlayController::OnEndOfGame], 1);
}

TEST_F(GamePlayControllerTest, ALevelUpInThePlayShowsItsPopupBeforeTheEndScreen) {
    controller->lastPlayedLevelID = 0;
    controller->levelUpInGame = true;
    controller->levelUpCoin = 50;
    controller->levelUpDiamond = 2;
    controller->EndOfTheGame();
    Seconds(1);
    EXPECT_TRUE(Showing("LevelUpPopupMenu"));
    // With a level-up pending, the first call raises only the earlier notice. OnEndOfGame and the
    // records are left for the call that opens the end screen.
    EXPECT_EQ(raised[&GamePlayController::OnGameBeforeEndOfGame], 1);
    EXPECT_EQ(raised[&GamePlayController::OnEndOfGame], 0);
    EXPECT_EQ(Count("Level_End"), 0) << "records wait for the end screen";

    // While this flag is set, ending the game leads to the popup. Clearing it lets the second call
    // go through to the end screen.
    controller->levelUpInGame = false;  // the popup's end button
    controller->EndOfTheGame();
    Seconds(1);
    EXPECT_TRUE(Showing("RestartMenu"));
    EXPECT_EQ(raised[&GamePlayController::OnEndOfGame], 1);
}

TEST_F(GamePlayControllerTest, AListedSecondaryGoalFailingPointsItOutAndOffersASecondChance) {
    TargetGroup goals;
    // Only goals on this list can fail a play. NoDisposal is not on it, so its failure leaves the
    // clock running.
    goals.additionalTargets = {SecondaryTarget::NoBurn};
    controller->SetTarget(goals);
    controller->SecondaryTargetFailed(SecondaryTarget::NoDisposal, nullptr);  // not listed
    EXPECT_EQ(engine::Time::Scale(), 1);
    controller->SecondaryTargetFailed(SecondaryTarget::NoBurn, nullptr);
    EXPECT_TRUE(controller->hasSecondaryTargetFailed);
    // The clock stops at once, yet the notice still runs out, so its two seconds can't be counted
    // in scaled time. The screen is absent after 1.5 seconds and there after 3.
    EXPECT_EQ(engine::Time::Scale(), 0);
    Seconds(1.5);
    EXPECT_FALSE(Showing("BoostSecondChancePopUp")) << "the notice stays two seconds first";
    Seconds(1.5);
    EXPECT_TRUE(Showing("BoostSecondChancePopUp"));
    EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(GamePlayControllerTest, NoOfferOpensForAPlayThatEndedOrWasLeftDuringTheNotice) {
    TargetGroup goals;
    goals.additionalTargets = {SecondaryTarget::NoMissCustomer};
    controller->SetTarget(goals);
    // Two notices are cut short in turn, the first by quitting and the second by the end of the
    // game. The 3 seconds that follow outlast the two-second notice, so an offer left pending
    // would have opened by then.
    controller->SecondaryTargetFailed(SecondaryTarget::NoMissCustomer, nullptr);
    controller->QuitTheGame();
    controller->SecondaryTargetFailed(SecondaryTarget::NoMissCustomer, nullptr);
    controller->lastPlayedLevelID = 0;
    controller->EndOfTheGame();
    Seconds(3);
    EXPECT_FALSE(Showing("BoostSecondChancePopUp"));
    EXPECT_TRUE(Showing("RestartMenu"));
}

TEST_F(GamePlayControllerTest, NoSecondaryGoalFailsDuringTheTutorialAndAThrowStopsNoTime) {
    TargetGroup goals;
    goals.additionalTargets = {SecondaryTarget::NoDisposal};
    controller->SetTarget(goals);
    tutorialManager->isTutorialActive = true;
    // A throw into the garbage normally stops the clock through this call, as the last lines show.
    // During the tutorial neither it nor the failed goal may do so, or the tutorial would stand
    // still.
    controller->EnableGarbageRaycastBlocker();
    controller->SecondaryTargetFailed(SecondaryTarget::NoDisposal, nullptr);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(controller->hasSecondaryTargetFailed);
    tutorialManager->isTutorialActive = false;
    controller->EnableGarbageRaycastBlocker();
    EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(GamePlayControllerTest, AnOfferClosedWithoutAChoiceEndsTheLevel) {
    controller->lastPlayedLevelID = 0;
    controller->ShowRescueScreen("BoostMoreTimeCustomerPopUp");
    Seconds(1);
    ASSERT_TRUE(Showing("BoostMoreTimeCustomerPopUp"));
    menuSystem->GoBack();  // the back key
    // Time for the offer to fade out and the end screen to open. Going back counts as declining,
    // so the level ends and the clock, stopped for the offer, runs again.
    Seconds(2);
    EXPECT_TRUE(controller->isGameFinished);
    EXPECT_TRUE(Showing("RestartMenu"));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(GamePlayControllerTest, RescueCustomersRepeatOrdersThreeSecondsApartAndLengthenTheLevel) {
    CustomerData early;
    early.CustomerCreationTime = 10;
    early.AcceptedItems.resize(1);
    CustomerData late;
    late.CustomerCreationTime = 100;
    late.AcceptedItems.resize(2);
    controller->customerDatas = {early, late};
    controller->totalCustomers = 2;
    // Equal to the number of customers, so everyone has already been sent out. The added ones have
    // to start at this index to be picked up.
    controller->currentCustomerDataIndex = 2;
    // These three flags mark a play whose customers are used up. All of them have to be cleared,
    // or the added customers would meet a level that already counts as over.
    controller->noCustomerLeft = true;
    controller->isCustomerSentOut = true;
    controller->checkForRescue = true;
    controller->gamePlayData.gameTime = 150;

    controller->ResetTheTimerForBoostCustomerRescue(3);

    ASSERT_EQ(controller->customerDatas.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        // The first added customer is due at the current time, 150, and the others at 153 and 156.
        // Each carries over an order, so none arrives wanting nothing.
        EXPECT_FLOAT_EQ(controller->customerDatas[2 + i].CustomerCreationTime, 150 + 3.0f * i);
        EXPECT_FALSE(controller->customerDatas[2 + i].AcceptedItems.empty());
    }
    EXPECT_FLOAT_EQ(controller->customerDatas[0].CustomerCreationTime, 10) << "earlier customers keep their time";
    EXPECT_EQ(controller->totalCustomers, 5);
    // The last added customer comes at 156, and the usual 40 seconds after it make 196 before the
    // time upgrade.
    EXPECT_FLOAT_EQ(controller->totalMapTime, 196 + controller->levelBasedUpgradeDatas.levelTimeUpg);
    EXPECT_FALSE(controller->noCustomerLeft || controller->isCustomerSentOut || controller->checkForRescue);
    EXPECT_TRUE(controller->gamePlayData.isExtraCustomerEnabled);
}

TEST_F(GamePlayControllerTest, CoinsNeverGoBelowZeroAndThePassFollowsThemBothWays) {
    TargetGroup goals;
    goals.target = MainTarget::Coin;
    // 12 coins reach the goal of 10. Taking 5 leaves 7 and withdraws the pass, and taking 100 from
    // 7 stops at 0 instead of going to -93.
    goals.targetValue = 10;
    controller->SetTarget(goals);
    controller->AddTotalInGameCoin(12, nullptr);
    EXPECT_TRUE(controller->isLevelPassed);
    controller->AddTotalInGameCoin(-5, nullptr);
    EXPECT_FALSE(controller->isLevelPassed);
    EXPECT_EQ(controller->targetCurrentReachedValue, 7);
    controller->AddTotalInGameCoin(-100, nullptr);
    EXPECT_EQ(controller->gamePlayData.TotalEarnings(), 0);
    // 50 would be well past the goal if served orders counted toward it, but the target here is
    // Coin.
    controller->gamePlayData.SetOrdersServed(50);  // another goal does not move this one
    EXPECT_EQ(controller->targetCurrentReachedValue, 0);
}

TEST_F(GamePlayControllerTest, AFirstPassAfterTwoFailuresEarnsTheStarAndReportsThreePlays) {
    FinishPlay(4, false);
    FinishPlay(4, false);
    // Each failed play adds one to the count kept for the star the player is trying to earn.
    EXPECT_EQ(Unlock().PlayCountForStar[4], 2);
    EXPECT_EQ(data::CommonVariables::Instance->ConsecutiveFailCount, 2);
    FinishPlay(4, true);
    EXPECT_EQ(Unlock().LevelStars[4], 1);
    // The pass closes the count: the 2 failures and this play are reported as 3, and counting for
    // the next star begins at 0.
    EXPECT_EQ(Unlock().PlayCountForStar[4], 0);
    ASSERT_TRUE(Last("Level_Replay"));
    // Index 4 is written as Level05, and the figure after the dash is the star count once the pass
    // is recorded.
    EXPECT_EQ(Last("Level_Replay")->item, "Map01_Level05-1");
    EXPECT_EQ(Last("Level_Replay")->value, 3);
    EXPECT_EQ(data::CommonVariables::Instance->ConsecutiveWinCount, 1);
    EXPECT_EQ(data::CommonVariables::Instance->ConsecutiveFailCount, 0);
    // Read back through the save manager and not from the table in memory, so this holds only if
    // the pass wrote it out.
    EXPECT_EQ(data::SaveManager::GetLevelUnlockInfo("Map01")->LevelStars[4], 1) << "the star is saved";
    EXPECT_EQ(common->commonProgressInfo->TotalStarCounts[0], 1);
}

TEST_F(GamePlayControllerTest, AThreeStarLevelKeepsItsStarsAndPlayCounts) {
    // No star is left to earn at 3, so a pass neither raises the value nor counts a play toward
    // one, and no replay is reported.
    Unlock().LevelStars[2] = 3;
    FinishPlay(2, true);
    EXPECT_EQ(Unlock().LevelStars[2], 3);
    EXPECT_EQ(Unlock().PlayCountForStar[2], 0);
    EXPECT_EQ(Last("Level_End")->item, "Map01_Level03-3");
    EXPECT_EQ(Count("Level_Replay"), 0);
}

TEST_F(GamePlayControllerTest, ThePassRecountsTheMapAndSkipsBadStarValues) {
    auto& stars = Unlock().LevelStars;
    // Clears whatever the table held, so the figures below depend only on the five entries that
    // end up filled.
    std::fill(stars.begin(), stars.end(), 0);
    stars[0] = 3;
    stars[1] = 2;
    stars[3] = 1;
    stars[4] = 7;
    FinishPlay(5, true);
    const auto& map = *common->dataManager->mapInfo;
    // After the pass the values are 3, 2, 0, 1, 7 and 1, and the rest are 0. The 7 falls into no
    // group, not even the one for zero stars, which is why 5 entries are taken off the size. That
    // leaves two levels with one star and one each with two and three.
    EXPECT_EQ(map.StarCountForLevels, (std::vector<int>{static_cast<int>(stars.size()) - 5, 2, 1, 1}));
    // The same rule carries through: 2 + 1 + 1 levels are complete, and their stars are 3 + 2 + 1
    // + 1 = 7. The bad value adds to neither figure.
    EXPECT_EQ(map.CompletedLevelCount, 4);
    EXPECT_EQ(map.TotalStarCount, 7);
}

TEST_F(GamePlayControllerTest, TheFirstMapReportsCompletionByLevelUpToThirty) {
    // Index 29 is the thirtieth level, the last with a report of its own, and from index 30 on the
    // shared one is used. Both plays fail, so the report does not depend on passing.
    FinishPlay(29, false);
    EXPECT_EQ(Count("Completion_Level_30"), 1);
    FinishPlay(30, false);
    EXPECT_EQ(Count("Completion_Level_Max"), 1);
}

TEST_F(GamePlayControllerTest, LevelsThatCannotBePlayedAreRefusedWithAReason) {
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it is taken off again before the test ends.
    engine::Log::SetListener([&](engine::Log::Level level, std::string_view message) {
        if (level == engine::Log::Level::Error) errors.emplace_back(message);
    });
    controller->StartTheGame(99);
    EXPECT_TRUE(controller->IsLevelRefused());
    controller->StartTheGame(0);  // this canvas has no seats
    EXPECT_TRUE(controller->IsLevelRefused());
    engine::Log::SetListener(nullptr);
    auto said = [&](const char* words) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(said("outside the map"));
    EXPECT_TRUE(said("seats"));
    // The refused start left no play to end, so no end screen may open.
    controller->EndOfTheGame();
    Seconds(1);
    EXPECT_FALSE(Showing("RestartMenu")) << "a refused level has no end";
}

TEST_F(GamePlayControllerTest, AnItemKindWithoutAUsableTemplateGetsNoPool) {
    const auto kind = data::FoodTypeData::Create(data::FoodType_Part1::Drink, data::FoodType_Part2::_9);
    // The kind is first missing from the upgrade table and then listed without a template. Either
    // way the pool is null, and so is the item that would have come from it.
    common->dataManager->upgradeInfo->UpgradeValues.Remove(kind.ToString());
    EXPECT_EQ(controller->SpawnNewPool(kind), nullptr);
    common->dataManager->upgradeInfo->UpgradeValues[kind.ToString()] = 1;
    EXPECT_EQ(controller->SpawnNewPool(kind), nullptr);
    EXPECT_EQ(controller->SpawnNewItem(kind), nullptr);
}

}  // namespace
