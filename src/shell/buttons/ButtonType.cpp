/*
 * Finds the UI button beside it in Awake and passes each click through Clicked to the virtual
 * OnButtonClick; a subclass that overrides Awake must call this one or it gets no clicks.
 */
#include "ButtonType.h"

#include "shell/sound/ButtonSounds.h"

namespace shell {

ENGINE_TYPE(ButtonType);

void ButtonType::Awake() {
    button = GetObject().Get<engine::Button>();
    if (button) button->onClick.AddListener(this, &ButtonType::Clicked);
}

void ButtonType::Clicked() {
    OnButtonClick(GetObject().Tag());
}

void ButtonType::OnButtonClick(const std::string& tag) {
    ButtonSounds::SwitchTheButtonAudio(tag);
}

}  // namespace shell
