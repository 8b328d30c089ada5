// The sugar slingshot of the shipped main menu, played with the pointer as a player would.

#include <glm/vec2.hpp>

#include <optional>
#include <string>

#include "../../level/screens/ScreensFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "meta/minigame/MiniGameManager.h"
#include "meta/minigame/SlingShot.h"
#include "shell/menus/MenuScreen.h"

namespace meta {
namespace {

class SlingshotGameTest : public level::testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Physics::Reset();
        engine::Physics::Install();
        canvas = &Find("MainMenu/MiniGameCanvas");
        game = canvas->Get<MiniGameManager>();
    }
    // Opens the game as the lobby does and waits for the first cube on the arm.
    void Enter() {
        menus->ShowScreen(canvas->Get<shell::MenuScreen>(), 0, nullptr);
        Seconds(1.5);
    }
    void Leave() {
        menus->GoBack(0);
        Frame(2);
    }
    // Grabs the cube on the arm, pulls it by an offset in canvas units and lets go there; a mouse
    // may then move on to another point before the next frame.
    void Pull(glm::vec2 offset, std::optional<glm::vec2> movedAfterwards = std::nullopt) {
        const glm::vec2 from = game->CurrentSugar()->WorldPosition();
        engine::Input::PointerDown(engine::Screen::ToPixels(from));
        Frame();
        for (int step = 1; step <= 6; ++step) {
            engine::Input::PointerMove(engine::Screen::ToPixels(from + offset * (static_cast<float>(step) / 6)));
            Frame();
        }
        engine::Input::PointerUp(engine::Screen::ToPixels(from + offset));
        if (movedAfterwards) engine::Input::PointerMove(engine::Screen::ToPixels(*movedAfterwards));
        Frame();
    }
    std::string SugarsLeft() { return Find("MainMenu/MiniGameCanvas/Hud/SugarsLeft/Count").Get<engine::Text>()->text; }

    engine::Object* canvas = nullptr;
    MiniGameManager* game = nullptr;
};

TEST_F(SlingshotGameTest, TheThrowGoesWhereTheFingerLeftWhateverThePointerDoesAfterwards) {
    Enter();
    ASSERT_NE(game->CurrentSugar(), nullptr);
    engine::Object& cube = *game->CurrentSugar();
    // Let go left of and below the pull centre, then sweep the mouse up and right of it: read
    // again after the release, that point would throw nothing.
    Pull({-250, -250}, glm::vec2{700, 400});
    EXPECT_EQ(game->numberOfSugarWeHaveThrown, 1);
    EXPECT_EQ(game->slingshot->slingshotState, SlingshotState::SugarFlying);
    const glm::vec2 velocity = cube.Get<engine::Rigidbody2D>()->Velocity();
    EXPECT_GT(velocity.x, 0);
    EXPECT_GT(velocity.y, 0);
}

TEST_F(SlingshotGameTest, ACubeThatScoredLastGameDoesNotSettleTheFirstThrowOfTheNext) {
    Enter();
    // The previous game ended on a cube in the tea.
    game->inScoreZone = true;
    Leave();
    Enter();
    // A long throw over an empty table, no fly in its way, is still in the air two seconds later:
    // it has not been settled.
    Find("MainMenu/MiniGameCanvas/Field/Flies").SetActive(false);
    Find("MainMenu/MiniGameCanvas/Field/Glass").SetActive(false);
    Pull({-351, -351});
    ASSERT_EQ(game->slingshot->slingshotState, SlingshotState::SugarFlying);
    Seconds(2.2);
    ASSERT_NE(game->CurrentSugar(), nullptr);
    EXPECT_EQ(SugarsLeft(), "x5");
}

}  // namespace
}  // namespace meta
