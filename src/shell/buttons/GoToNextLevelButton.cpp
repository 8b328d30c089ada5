/*
 * Plays the plain click and has the level's controller leave for the main menu's level screen, if
 * there is a controller.
 */
#include "GoToNextLevelButton.h"

#include "level/GamePlayController.h"

namespace shell {

ENGINE_TYPE(GoToNextLevelButton);

void GoToNextLevelButton::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    if (auto* controller = level::GamePlayController::Instance.Get()) controller->GoToMainMenuWithLevelScreen();
}

}  // namespace shell
