/*
 * Moves the game state by subscribing one handler to each of the level controller's static events
 * at start and unsubscribing the same pairs at destruction.
 */
#include "GameStateManager.h"

#include <utility>

#include "GamePlayController.h"

namespace level {

ENGINE_TYPE(GameStateManager);

namespace {

using Handler = void (GameStateManager::*)();

// Which notice of the level moves the state, and how.
const std::pair<GamePlayController::GamePlayEvent*, Handler> kFollowed[] = {
    {&GamePlayController::OnGamePause, &GameStateManager::PauseMenu},
    {&GamePlayController::OnGameResume, &GameStateManager::ResumeMenu},
    {&GamePlayController::OnGameStart, &GameStateManager::GameStartMenu},
    {&GamePlayController::OnGameQuit, &GameStateManager::GameQuitMenu},
    {&GamePlayController::OnEndOfGame, &GameStateManager::EndGameMenu},
    {&GamePlayController::OnGameBeforeEndOfGame, &GameStateManager::LevelUpPopUpMenu},
};

}  // namespace

void GameStateManager::Start() {
    for (const auto& [notice, handler] : kFollowed) notice->Add(this, handler);
}

// The events are static and outlive this component, so its handlers must be taken off them.
void GameStateManager::OnDestroy() {
    for (const auto& [notice, handler] : kFollowed) notice->Remove(this, handler);
    // A newer holder may already have replaced this one, and its entry must stay.
    if (instance.Get() == this) instance.Reset();
}

}  // namespace level
