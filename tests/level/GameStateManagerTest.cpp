/*
 * Drives the game state holder through the static events of the level controller and reads back
 * the state it ends up in. Each test starts from a reset engine with an empty scene, adds one or
 * two holders and raises notices at them. The second test covers the handover between holders,
 * since Instance() and the event subscriptions are shared static state.
 */
#include "level/GameStateManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "level/GamePlayController.h"

using namespace level;

namespace {

class GameStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The builder makes a bare scene for whatever name is asked, so loading MainMenu needs no
        // scene file.
        engine::Scenes::SetBuilder([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
        engine::Scenes::LoadNow("MainMenu");
    }
    void TearDown() override { engine::Engine::Reset(); }
    static GameStateManager& AddHolder() {
        auto& holder = engine::Scenes::Active()->Root().AddChild("States").Add<GameStateManager>();
        engine::Engine::Frame(1.0 / 60);
        return holder;
    }
};

TEST_F(GameStateManagerTest, TheLevelsNoticesMoveTheState) {
    GameStateManager& states = AddHolder();
    EXPECT_EQ(states.CurrentGameState(), GameState::InMainMenu);
    // The steps run on one holder, so each starts in the state the previous one left; the second
    // OnGameStart shows that a finished game can be played again.
    const std::pair<GamePlayController::GamePlayEvent*, GameState> steps[] = {
        {&GamePlayController::OnGameStart, GameState::InGame},
        {&GamePlayController::OnGamePause, GameState::Paused},
        {&GamePlayController::OnGameResume, GameState::InGame},
        {&GamePlayController::OnGameBeforeEndOfGame, GameState::LevelPopUpMenu},
        {&GamePlayController::OnEndOfGame, GameState::GameIsFinished},
        {&GamePlayController::OnGameStart, GameState::InGame},
        {&GamePlayController::OnGameQuit, GameState::InMainMenu},
    };
    for (const auto& [notice, state] : steps) {
        notice->Raise();
        EXPECT_EQ(states.CurrentGameState(), state);
    }
}

TEST_F(GameStateManagerTest, ANewHolderTakesOverAndTheDestroyedOneNoLongerListens) {
    GameStateManager& first = AddHolder();
    GameStateManager& second = AddHolder();
    EXPECT_EQ(GameStateManager::Instance(), &second);
    // The older holder goes last, so its clean-up must not clear the Instance() that the newer one
    // has taken over.
    engine::Destroy(first.GetObject());
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(GameStateManager::Instance(), &second);
    GamePlayController::OnGamePause.Raise();
    EXPECT_EQ(second.CurrentGameState(), GameState::Paused);
    // One subscriber left means the destroyed holder has unsubscribed; a raise would otherwise
    // still call into it.
    EXPECT_EQ(GamePlayController::OnGamePause.Count(), 1u);
}

}  // namespace
