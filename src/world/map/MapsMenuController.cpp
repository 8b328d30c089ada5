/*
 * Shows or hides its own object each time the menu system reports a new base menu.
 */
#include "MapsMenuController.h"

#include "engine/core/Object.h"
#include "shell/menus/MenuSystem.h"

namespace world {

ENGINE_TYPE(MapsMenuController);

namespace {

constexpr std::string_view kMapsMenu = "MapsMenu";

}  // namespace

void MapsMenuController::Awake() {
    // Subscribed from Awake to OnDestroy, not per enable, because the hidden object must still
    // hear the change that shows it again.
    shell::MenuSystem::OnBaseMenuChange.Add(this, &MapsMenuController::OnBaseMenuChange);
}

void MapsMenuController::OnDestroy() {
    shell::MenuSystem::OnBaseMenuChange.Remove(this, &MapsMenuController::OnBaseMenuChange);
}

void MapsMenuController::OnBaseMenuChange(shell::MenuScreen* baseMenu) {
    const bool isMap = baseMenu && baseMenu->GetObject().Name().find(kMapsMenu) != std::string::npos;
    GetObject().SetActive(isMap);
}

}  // namespace world
