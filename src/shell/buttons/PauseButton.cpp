/*
 * Pauses the level and then shows the pause menu, but does neither when the controller or the menu
 * system above the button is missing.
 */
#include "PauseButton.h"

#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"

namespace shell {

ENGINE_TYPE(PauseButton);

void PauseButton::Awake() {
    // The base connects the click; without this call OnButtonClick would never run.
    ButtonType::Awake();
    menuSystem = GetObject().FindInParents<MenuSystem>();
}

void PauseButton::OnButtonClick(const std::string&) {
    auto* controller = level::GamePlayController::Instance.Get();
    if (!controller || !menuSystem) return;
    controller->PauseTheGame();
    menuSystem->ShowScreen(kPauseMenu, MenuSystem::kDefaultFade, nullptr);
}

}  // namespace shell
