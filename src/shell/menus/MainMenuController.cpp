/*
 * Resets the clock scale, asks for level music 0 and records the menu state; a missing sound
 * manager or state holder skips only its own step.
 */
#include "MainMenuController.h"

#include "engine/core/Time.h"
#include "level/GameStateManager.h"
#include "shell/sound/SoundManagerWwise.h"

namespace shell {

ENGINE_TYPE(MainMenuController);

void MainMenuController::Start() {
    engine::Time::SetScale(1);
    PlayMenuMusic();
    if (auto* states = level::GameStateManager::Instance()) states->currentGameState = level::GameState::InMainMenu;
}

void MainMenuController::PlayMenuMusic() {
    if (SoundManagerWwise::Instance) SoundManagerWwise::Instance->PlayLevelMusic(0);
}

}  // namespace shell
