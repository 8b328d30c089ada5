// The in-level buttons of the shipped screens: pause and resume, and restarting or leaving, which
// cost a unit of energy and ask first.

#include "../../level/screens/ScreensFixture.h"
#include "engine/core/Time.h"
#include "level/screens/GoalWindowManager.h"

namespace shell {
namespace {

using data::MoneyType;
using data::SaveManager;

// Opens GameMenu for each test and counts the game's restart events, so a test can tell a real
// restart from a popup that merely appeared.
class LevelButtonsTest : public level::testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Open("GameMenu");
        restarts = level::GamePlayController::OnGameRestart.Add([this] { ++restarted; });
    }
    void TearDown() override {
        // The event is static and the handler captures this fixture, so it must be removed before
        // the fixture goes, or a later restart would call into a dead object.
        level::GamePlayController::OnGameRestart.Remove(restarts);
        ScreensTest::TearDown();
    }
    static int Energy() { return SaveManager::GetMoneyCount(MoneyType::Health); }
    // Leaves PauseMenu shown and game time stopped. The wait is long enough for the screen to come
    // in, which it does although the time scale is 0.
    void Pause() {
        Press("GameMenu/PauseButton");
        Seconds(1.1);
        ASSERT_TRUE(Shown("PauseMenu"));
    }

    int restarted = 0;
    // The id returned by Add, needed to remove the handler again.
    int restarts = 0;
};

TEST_F(LevelButtonsTest, PauseStopsTimeAndResumeLetsItRun) {
    Pause();
    EXPECT_EQ(engine::Time::Scale(), 0);
    Press("PauseMenu/Window/Buttons/ResumeButton");
    // Time runs again at the press itself, while GameMenu is only checked after its 1.1 s wait.
    EXPECT_EQ(engine::Time::Scale(), 1);
    Seconds(1.1);
    EXPECT_TRUE(Shown("GameMenu"));
}

TEST_F(LevelButtonsTest, AGoalWindowLeftOpenUnderThePauseMenuHoldsTheGameAgainAfterResuming) {
    level::TargetGroup group;
    group.targetValue = 10;
    // The window opens before the pause and has had 1 s when the pause button is pressed, so it is
    // still open beneath PauseMenu.
    Menu("GameMenu/GoalWindow").Get<level::GoalWindowManager>()->Show(group);
    Seconds(1);
    Pause();
    Press("PauseMenu/Window/Buttons/ResumeButton");
    Seconds(1.5);
    EXPECT_TRUE(Shown("GameMenu/GoalWindow"));
    // Resuming alone would leave the scale at 1. The window that is still open stops time again,
    // and 2.5 s later it has closed and released it.
    EXPECT_EQ(engine::Time::Scale(), 0);
    Seconds(2.5);
    EXPECT_FALSE(Shown("GameMenu/GoalWindow"));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(LevelButtonsTest, ARestartAsksFirstAndCostsOneUnitOnlyWhenAccepted) {
    SaveManager::SetMoneyCount(MoneyType::Health, 3);
    Pause();
    Press("PauseMenu/Window/Buttons/RestartButton");
    Seconds(1.1);
    ASSERT_TRUE(Shown("IfYouLeavePopUp"));
    Press("IfYouLeavePopUp/Window/Buttons/Stay");
    Seconds(1.1);
    // Staying costs nothing: energy is still 3 and no restart was sent. Accepting on the second
    // try takes 3 to 2 and sends exactly one.
    EXPECT_EQ(Energy(), 3);
    EXPECT_EQ(restarted, 0);
    Press("PauseMenu/Window/Buttons/RestartButton");
    Seconds(1.1);
    Press("IfYouLeavePopUp/Window/Buttons/Accept");
    Frame(2);
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(restarted, 1);
}

TEST_F(LevelButtonsTest, UnlimitedEnergyRestartsAtOnceWithoutAsking) {
    SaveManager::SetMoneyCount(MoneyType::Health, 3);
    // The count of 3 stays in the save beside the unlimited period, so the test can see that the
    // restart did not draw on it.
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 30);
    Pause();
    Press("PauseMenu/Window/Buttons/RestartButton");
    Frame(2);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(Energy(), 3);
    EXPECT_FALSE(Shown("IfYouLeavePopUp"));
}

TEST_F(LevelButtonsTest, WithoutEnergyARestartOffersTheEnergyPopupInstead) {
    SaveManager::SetMoneyCount(MoneyType::Health, 0);
    Pause();
    Press("PauseMenu/Window/Buttons/RestartButton");
    Seconds(1.1);
    EXPECT_TRUE(Shown("NotEnoughEnergyPopUp"));
    EXPECT_FALSE(Shown("IfYouLeavePopUp"));
    EXPECT_EQ(restarted, 0);
}

// Restart and MainMenu share one popup. The restart action, declined with Stay, must be gone when
// the popup opens again for MainMenu: accepting takes one unit, 3 to 2, leaves the restart count
// at 0 and brings up the loading screen.
TEST_F(LevelButtonsTest, TheLeavePopupRunsOnlyTheActionOfTheLastButtonThatOpenedIt) {
    SaveManager::SetMoneyCount(MoneyType::Health, 3);
    Pause();
    Press("PauseMenu/Window/Buttons/RestartButton");
    Seconds(1.1);
    Press("IfYouLeavePopUp/Window/Buttons/Stay");
    Seconds(1.1);
    Press("PauseMenu/Window/Buttons/MainMenuButton");
    Seconds(1.1);
    Press("IfYouLeavePopUp/Window/Buttons/Accept");
    Frame(2);
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(restarted, 0);
    EXPECT_TRUE(Shown("LoadingScreenPopup"));
}

}  // namespace
}  // namespace shell
