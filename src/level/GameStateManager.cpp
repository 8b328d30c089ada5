#include "GameStateManager.h"

#include "GamePlayController.h"

namespace level {

ENGINE_TYPE(GameStateManager);

void GameStateManager::Start() {
    GamePlayController::OnGamePause.Add(this, &GameStateManager::PauseMenu);
    GamePlayController::OnGameResume.Add(this, &GameStateManager::ResumeMenu);
    GamePlayController::OnGameStart.Add(this, &GameStateManager::GameStartMenu);
    GamePlayController::OnGameQuit.Add(this, &GameStateManager::GameQuitMenu);
    GamePlayController::OnEndOfGame.Add(this, &GameStateManager::EndGameMenu);
    GamePlayController::OnGameBeforeEndOfGame.Add(this, &GameStateManager::LevelUpPopUpMenu);
}

void GameStateManager::OnDestroy() {
    GamePlayController::OnGamePause.Remove(this, &GameStateManager::PauseMenu);
    GamePlayController::OnGameResume.Remove(this, &GameStateManager::ResumeMenu);
    GamePlayController::OnGameStart.Remove(this, &GameStateManager::GameStartMenu);
    GamePlayController::OnGameQuit.Remove(this, &GameStateManager::GameQuitMenu);
    GamePlayController::OnEndOfGame.Remove(this, &GameStateManager::EndGameMenu);
    GamePlayController::OnGameBeforeEndOfGame.Remove(this, &GameStateManager::LevelUpPopUpMenu);
    if (instance.Get() == this) instance.Reset();
}

}  // namespace level
