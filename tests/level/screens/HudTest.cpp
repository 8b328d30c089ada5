// The in-level HUD of the shipped main menu: the goal bar, experience and level-ups, and the
// level loader's energy check.

#include <fmt/format.h>

#include "ScreensFixture.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "level/screens/MenuManager.h"

namespace level::testing {
namespace {

using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

// The menu manager sits on the menu canvas itself, hence the empty path. The game menu is opened
// in SetUp because the tests read its bars and labels.
class HudTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        hud = Menu("").Get<MenuManager>();
        Open("GameMenu");
    }
    // The shown share of a bar, from 0 to 1. The path must name an object with an image, since the
    // result isn't checked for null.
    static float Fill(const std::string& path) { return Menu(path).Get<engine::Image>()->fillAmount; }

    MenuManager* hud = nullptr;
};

TEST_F(HudTest, TheGoalBarCountsFromTheOldValueToTheNewOneInASecond) {
    // The bar shows earnings divided by this value, so it is set before the count starts: 10/50 =
    // 0.2 and 25/50 = 0.5.
    controller->target.targetValue = 50;
    hud->SetTotalInGameTargetValue(10, 25);
    Frame();
    EXPECT_NEAR(Fill("GameMenu/ButtonHolder/CoinContainer/SuccessBarGreen"), 0.2f, 0.02f);
    Seconds(0.5);
    // Half way the count stands at about 17.5, and 17.5/50 = 0.35. The tolerance allows for the
    // frame that has already passed.
    EXPECT_NEAR(Fill("GameMenu/ButtonHolder/CoinContainer/SuccessBarGreen"), 0.35f, 0.03f);
    Seconds(0.6);
    EXPECT_NEAR(Fill("GameMenu/ButtonHolder/CoinContainer/SuccessBarGreen"), 0.5f, 0.02f);
    EXPECT_EQ(TextOf("GameMenu/ButtonHolder/CoinContainer/InGameTotalCoinText"), "25/50");
}

TEST_F(HudTest, ANewPlayStartsWithTheGoalNotReached) {
    auto* goalReached = Menu("GameMenu/ButtonHolder/CoinContainer").Get<engine::Animator>();
    // Brings the display into the reached state first, so that the reset further down has
    // something to undo.
    hud->EnableLeaveGoalReachedAnimation("isLevelPassed", true);
    Seconds(1);
    EXPECT_TRUE(Shown("GameMenu/ButtonHolder/CoinContainer/GoalReached"));
    controller->target.targetValue = 30;
    // Starting a play must clear the animator's flag as well as the count; a flag left set would
    // show the goal as reached from the beginning.
    hud->GameStartMenu();
    Seconds(0.5);
    EXPECT_FALSE(goalReached->GetBool("isLevelPassed"));
    EXPECT_FALSE(Shown("GameMenu/ButtonHolder/CoinContainer/GoalReached"));
    EXPECT_EQ(TextOf("GameMenu/ButtonHolder/CoinContainer/InGameTotalCoinText"), "0/30");
}

TEST_F(HudTest, AGainPastTheGoalRaisesTheLevelOnceAndKeepsTheRest) {
    SaveManager::SetExperienceLevel(1);
    SaveManager::SetExperiencePoints(80);
    const int coins = SaveManager::GetMoneyCount(MoneyType::Coin);
    // Level 1 asks for 100 points, so 110 raises the level once and carries 10 over.
    hud->SetTotalExperience(80, 110, true);
    EXPECT_EQ(SaveManager::GetExperienceLevel(), 2);
    EXPECT_EQ(SaveManager::GetExperiencePoints(), 10);
    // Save and controller are checked before a frame has run: the reward is booked at once and
    // doesn't wait for the bar's animation.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), coins + 500);
    EXPECT_EQ(controller->levelUpCoin, 500);
    EXPECT_EQ(controller->levelUpDiamond, 5);
    Seconds(2.2);
    // Taken from the tables, so the expected text and fill follow the goal of level 2 whatever it
    // is.
    const int goal = common->GetExperienceValue(2);
    EXPECT_EQ(TextOf("GameMenu/ButtonHolder/ExperienceContainer/ExperienceText"), fmt::format("10/{}", goal));
    EXPECT_EQ(TextOf("GameMenu/ButtonHolder/ExperienceContainer/ExperienceLevelText"), "2");
    EXPECT_NEAR(Fill("GameMenu/ButtonHolder/ExperienceContainer/ExperienceBarBlue"), 10.0f / goal, 0.01f);
}

TEST_F(HudTest, ATipSoonAfterALevelUpStillShowsTheNewLevel) {
    SaveManager::SetExperienceLevel(1);
    hud->SetTotalExperience(90, 105, true);
    Seconds(0.3);
    // Arrives 0.3 s into the animation of the level-up, which left 105 - 100 = 5 points. The new
    // count replaces the running one, yet the label must still reach level 2.
    hud->SetTotalExperience(5, 8, false);
    Seconds(1.2);
    EXPECT_EQ(TextOf("GameMenu/ButtonHolder/ExperienceContainer/ExperienceLevelText"), "2");
    EXPECT_EQ(SaveManager::GetExperiencePoints(), 8);
}

TEST_F(HudTest, AFailedGoalIsRingedAndNamedUntilTheHudShowsAgain) {
    engine::Object& bin = Find("MainMenu").AddChild("Bin");
    // Positions are measured from the middle of the screen, with y pointing up, so this is the
    // bottom right.
    bin.SetWorldPosition({846, -458});
    hud->ShowFailedSecondaryObject(&bin, "NoBurn");
    EXPECT_TRUE(Shown("GameMenu/FailedObject/Notice"));
    EXPECT_EQ(TextOf("GameMenu/FailedObject/Notice/Tutor/Person/Bubble/Text"), "Oh no, something burnt!");
    const glm::vec2 ring = Menu("GameMenu/FailedObject/Notice/Focus").WorldPosition();
    EXPECT_NEAR(ring.x, 846, 0.5f);
    EXPECT_NEAR(ring.y, -458, 0.5f);
    // The tutor stands on the other side of the screen from a bin at the bottom right.
    engine::Object& person = Menu("GameMenu/FailedObject/Notice/Tutor/Person");
    EXPECT_TRUE(Shown("GameMenu/FailedObject/Notice/Tutor/Person"));
    // Checks the four corners and not just the centre, so that no part of the tutor reaches into
    // the right half.
    for (const glm::vec2 corner : person.WorldCorners()) EXPECT_LT(corner.x, 0);
    hud->GarbageRaycastBlockActivation(true);
    EXPECT_TRUE(Shown("GameMenu/FailedObject/GarbageRaycastBlocker"));
    // Hiding and showing the menu must clear both the notice and the blocker; a blocker left over
    // would keep swallowing taps in the next play.
    Menu("GameMenu").SetActive(false);
    Menu("GameMenu").SetActive(true);
    EXPECT_FALSE(Shown("GameMenu/FailedObject/Notice"));
    EXPECT_FALSE(Shown("GameMenu/FailedObject/GarbageRaycastBlocker"));
}

TEST_F(HudTest, LevelUpRewardsGrowWithTheLevel) {
    // The levels are the edges of the steps: 1 to 3, 4 to 10, 11 to 30, and from 31 on. Level 0
    // gives nothing.
    const std::tuple<int, int, int> cases[] = {{0, 0, 0},      {1, 500, 5},    {3, 500, 5},    {4, 1000, 10},
                                               {10, 1000, 10}, {11, 1500, 15}, {30, 1500, 15}, {31, 2000, 20}};
    for (const auto& [level, coins, diamonds] : cases) {
        const auto reward = MenuManager::LevelUpRewardFor(level);
        EXPECT_EQ(reward.coins, coins) << level;
        EXPECT_EQ(reward.diamonds, diamonds) << level;
    }
}

TEST_F(HudTest, OnlyLevelsFiveTenAndTwentyAreMilestones) {
    std::vector<std::string> events;
    // The event is static and the lambda holds a reference to a local vector, so the listener is
    // removed right after the calls.
    const int listener = AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
        [&events](const std::string& event, const std::string&, float, auto*, auto*) { events.push_back(event); });
    // 4 and 30 are the counterexamples. Other events may be logged for them, which is why the
    // names are filtered by prefix before comparing.
    for (int level : {4, 5, 10, 20, 30}) hud->LogLevelUpAnalytics(level, 1, 1, 3);
    AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(listener);
    std::vector<std::string> milestones;
    for (const auto& event : events)
        if (event.starts_with("Level_Up_To_")) milestones.push_back(event);
    // Level 5 is written with two digits, as 05.
    EXPECT_EQ(milestones, (std::vector<std::string>{"Level_Up_To_05", "Level_Up_To_10", "Level_Up_To_20"}));
}

TEST_F(HudTest, ALevelDoesNotLoadWithoutEnergyUnlessEnergyIsUnlimited) {
    SaveManager::SetMoneyCount(MoneyType::Health, 0);
    hud->LoadGameCanvasAndStartTheGame(1, 0);
    Seconds(0.6);
    EXPECT_TRUE(Shown("NotEnoughEnergyPopUp"));
    EXPECT_FALSE(Shown("LoadingScreenPopup"));
    // The pop-up is closed first, so that its absence after the second attempt really belongs to
    // that attempt.
    Press("NotEnoughEnergyPopUp/Window/AlertFrame/CloseButton");
    Seconds(1.2);
    // The count is still 0 here; the running unlimited period alone has to let the level load.
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 30);
    hud->LoadGameCanvasAndStartTheGame(1, 0);
    Frame(2);
    EXPECT_TRUE(Shown("LoadingScreenPopup"));
    EXPECT_FALSE(Shown("NotEnoughEnergyPopUp"));
}

TEST_F(HudTest, AMapCanvasAlreadyThereIsReused) {
    // Enough energy for the check to pass, so that loading gets as far as the canvas.
    SaveManager::SetMoneyCount(MoneyType::Health, 5);
    hud->LoadGameCanvasAndStartTheGame(1, 0);
    Seconds(1.2);
    int canvases = 0;
    engine::Object& top = Find("MainMenu");
    // Adds 1 for each child whose name contains Map01, so a second canvas would make 2.
    for (size_t i = 0; i < top.ChildCount(); ++i) canvases += top.Child(i).Name().find("Map01") != std::string::npos;
    EXPECT_EQ(canvases, 1);
    // The same controller pointer at the first position shows that the fixture's canvas was kept
    // and not replaced by a fresh one.
    EXPECT_EQ(top.Child(0).Get<GamePlayController>(), controller);
}

}  // namespace
}  // namespace level::testing
