#include "ResumeButton.h"

#include "level/GamePlayController.h"
#include "shell/sound/ButtonSounds.h"

namespace shell {

ENGINE_TYPE(ResumeButton);

void ResumeButton::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    // The pause menu closes with a second click on top of the button's own.
    ButtonSounds::Play(ButtonSounds::ui_button_pressed);
    if (auto* controller = level::GamePlayController::Instance.Get()) controller->ResumeTheGame();
}

}  // namespace shell
