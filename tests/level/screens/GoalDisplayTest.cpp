// The goal icons and the goal window of the shipped HUD.

#include "ScreensFixture.h"
#include "engine/core/Time.h"
#include "level/GameStateManager.h"
#include "level/screens/GoalWindowManager.h"
#include "level/screens/TargetUIManager.h"

namespace level::testing {
namespace {

// The goal window and its icons live under the game menu, so SetUp opens that menu before fetching
// them. Tests call Show() with a group and then look at what is visible.
class GoalDisplayTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Open("GameMenu");
        window = Menu("GameMenu/GoalWindow").Get<GoalWindowManager>();
        icons = Menu("GameMenu/GoalWindow/Window/Goals").Get<TargetUIManager>();
    }
    // The names of the icons showing, main first.
    std::vector<std::string> ShownIcons() const {
        std::vector<std::string> names;
        // The names come out in the order of the two lists, and the expected names in the tests
        // follow that order. An icon below a hidden parent isn't counted even if it is switched on
        // itself.
        for (const auto* list : {&icons->MainTargets(), &icons->SecondaryTargets()})
            for (const auto& icon : *list)
                if (icon->GetObject().ActiveInHierarchy()) names.push_back(icon->GetObject().Name());
        return names;
    }
    static TargetGroup Group(MainTarget target, int value, std::vector<SecondaryTarget> secondary) {
        TargetGroup group;
        group.target = target;
        group.targetValue = value;
        group.additionalTargets = std::move(secondary);
        return group;
    }

    GoalWindowManager* window = nullptr;
    TargetUIManager* icons = nullptr;
};

TEST_F(GoalDisplayTest, AGroupShowsItsMainGoalItsValueAndOnlyItsSecondaryGoals) {
    using S = SecondaryTarget;
    // The order of the cases matters: two secondary goals are followed by a group with a different
    // one, so an icon left over from the group before would show up in the list.
    struct Case {
        TargetGroup group;
        std::vector<std::string> shown;
    } cases[] = {
        {Group(MainTarget::Like, 5, {}), {"Like"}},
        {Group(MainTarget::Coin, 420, {S::NoBurn, S::NoDisposal}), {"Coin", "NoBurn", "NoDisposal"}},
        {Group(MainTarget::Order, 12, {S::NoMissCustomer}), {"Order", "NoMissCustomer"}},
    };
    // Each group replaces the one before it completely.
    for (const auto& [group, shown] : cases) {
        window->Show(group);
        Frame();
        EXPECT_EQ(ShownIcons(), shown);
        EXPECT_EQ(TextOf("GameMenu/GoalWindow/Window/Goals/MainGoal/GoalAmount/AmountText"),
                  std::to_string(group.targetValue));
        // A group without secondary goals hides the whole section, not just the icons in it.
        EXPECT_EQ(Shown("GameMenu/GoalWindow/Window/Goals/SecondaryGoals"), !group.additionalTargets.empty());
    }
}

TEST_F(GoalDisplayTest, TheWindowHoldsTheGameForThreeSecondsOfRealTime) {
    window->Show(Group(MainTarget::Customer, 8, {}));
    Frame();
    // The window stops game time, so its own countdown has to run on unscaled time or it would
    // never close.
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Together with the frame above this is about 2.92 s, still short of three; the 0.2 s below
    // takes it to about 3.12 s.
    Seconds(2.9);
    EXPECT_TRUE(Shown("GameMenu/GoalWindow"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    Seconds(0.2);
    EXPECT_FALSE(Shown("GameMenu/GoalWindow"));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(GoalDisplayTest, ItsCloseButtonLetsTimeRunAtOnceUnlessThePlayerPaused) {
    for (bool paused : {false, true}) {
        window->Show(Group(MainTarget::Coin, 100, {}));
        Seconds(1);
        // Set while the window is already open, so closing has to look at the state at that moment
        // and not at the one it was opened in.
        GameStateManager::Instance()->currentGameState = paused ? GameState::Paused : GameState::InGame;
        Press("GameMenu/GoalWindow/Window/Close");
        EXPECT_FALSE(Shown("GameMenu/GoalWindow")) << paused;
        // Closing gives time back only to a running game; in a paused one the scale stays 0 until
        // the player resumes.
        EXPECT_EQ(engine::Time::Scale(), paused ? 0 : 1) << paused;
    }
    // Nor does the window's own timer wake a paused game.
    window->Show(Group(MainTarget::Coin, 100, {}));
    GameStateManager::Instance()->currentGameState = GameState::Paused;
    // Long enough for the window to close by its timer, which must respect the pause just as the
    // button does.
    Seconds(3.2);
    EXPECT_FALSE(Shown("GameMenu/GoalWindow"));
    EXPECT_EQ(engine::Time::Scale(), 0);
}

}  // namespace
}  // namespace level::testing
