/*
 * Plays the plain click, then looks for the menu system among its parents on each click; without
 * one nothing else happens.
 */
#include "GoToMainMenu.h"

#include "shell/menus/MenuSystem.h"

namespace shell {

ENGINE_TYPE(GoToMainMenu);

void GoToMainMenu::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    auto* menuSystem = GetObject().FindInParents<MenuSystem>();
    if (!menuSystem) return;
    menuSystem->ShowBaseMenu();
    menuSystem->GoBack();
}

}  // namespace shell
