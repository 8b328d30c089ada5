/*
 * Finds the UI toggle beside it in Awake and passes its changes to the virtual ToggleValueChanged,
 * which by default plays the tab sound.
 */
#include "ToggleType.h"

#include "shell/sound/ButtonSounds.h"

namespace shell {

ENGINE_TYPE(ToggleType);

void ToggleType::Awake() {
    toggle = GetObject().Get<engine::Toggle>();
    if (toggle) toggle->onValueChanged.AddListener(this, &ToggleType::Changed);
}

void ToggleType::OnDestroy() {
    // Clears the whole listener list, including listeners that others added to the same toggle.
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

void ToggleType::Changed(bool) {
    ToggleValueChanged(*toggle);
}

void ToggleType::ToggleValueChanged(engine::Toggle&) {
    ButtonSounds::Play(ButtonSounds::ui_tab_button);
}

}  // namespace shell
