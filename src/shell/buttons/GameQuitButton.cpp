/*
 * Plays the plain click whatever the object's tag, then asks the engine to quit.
 */
#include "GameQuitButton.h"

#include "engine/core/App.h"

namespace shell {

ENGINE_TYPE(GameQuitButton);

void GameQuitButton::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    engine::App::Quit();
}

}  // namespace shell
