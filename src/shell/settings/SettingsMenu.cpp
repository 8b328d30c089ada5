#include "SettingsMenu.h"

#include "SettingsController.h"
#include "engine/core/Object.h"

namespace shell {

ENGINE_TYPE(SettingsMenu);

void SettingsMenu::Awake() {
    PopUpMenu::Awake();
    if (auto* parent = GetObject().Parent()) settingsController = parent->FindInParents<SettingsController>();
}

void SettingsMenu::OnDisable() {
    if (settingsController && settingsController->Instantiated()) settingsController->SaveSliderSettings();
}

}  // namespace shell
