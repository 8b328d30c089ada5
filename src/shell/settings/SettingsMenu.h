#pragma once
// The settings popup of the main menu.

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "shell/menus/PopUpMenu.h"

namespace shell {

class SettingsController;

// Saves the volumes chosen in it when it closes; the controller above it owns the controls.
class SettingsMenu : public PopUpMenu {
public:
    static void Describe(engine::Fields<SettingsMenu>& fields) { fields.Inherit<PopUpMenu>(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<SettingsController> settingsController;
};

}  // namespace shell
