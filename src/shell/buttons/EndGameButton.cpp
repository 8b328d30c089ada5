/*
 * Plays the plain click, then ends the running level through its controller; without a controller
 * only the sound is left.
 */
#include "EndGameButton.h"

#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"

namespace shell {

ENGINE_TYPE(EndGameButton);

void EndGameButton::Start() {
    menuSystem = GetObject().FindInParents<MenuSystem>();
}

void EndGameButton::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    auto* controller = level::GamePlayController::Instance.Get();
    if (!controller) return;
    // Cleared before the call so that the ending finds no level-up to show.
    controller->levelUpInGame = false;
    controller->EndOfTheGame();
}

}  // namespace shell
