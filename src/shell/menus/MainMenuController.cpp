#include "MainMenuController.h"

#include "engine/core/Time.h"
#include "level/GameStateManager.h"

namespace shell {

ENGINE_TYPE(MainMenuController);

void MainMenuController::Start() {
    engine::Time::SetScale(1);
    if (auto* states = level::GameStateManager::Instance()) states->currentGameState = level::GameState::InMainMenu;
}

}  // namespace shell
