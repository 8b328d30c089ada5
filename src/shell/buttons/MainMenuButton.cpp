/*
 * Leaves the level through its controller, either at once or after a confirmation popup whose
 * accept action takes the energy and then leaves. Without a controller, or without the popup when
 * one is needed, only the click sounds.
 */
#include "MainMenuButton.h"

#include "data/save/SaveManager.h"
#include "level/GamePlayController.h"
#include "level/screens/IfYouLeavePopUp.h"
#include "meta/energy/EnergyManager.h"
#include "shell/menus/MenuSystem.h"

namespace shell {

ENGINE_TYPE(MainMenuButton);

void MainMenuButton::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    auto* controller = level::GamePlayController::Instance.Get();
    if (!controller) return;
    // Energy is counted as the Health money type; at 0 there is no unit to charge, so no question
    // is asked.
    const bool nothingToLose = data::SaveManager::GetMoneyCount(data::MoneyType::Health) <= 0;
    if (nothingToLose || meta::EnergyManager::HasUnlimitedEnergy()) return controller->GoToMainMenuWithLevelScreen();
    MenuSystem* menus = controller->MenuSystem();
    MenuScreen* screen = menus ? menus->GetScreen(kLeavePopUp) : nullptr;
    auto* popup = screen ? screen->GetObject().Get<level::IfYouLeavePopUp>() : nullptr;
    if (!popup) return;
    // The action captures nothing and looks up both managers when it runs, so it holds no pointer
    // from the time the popup was opened.
    popup->AddActionToAcceptButton([] {
        if (auto* energy = meta::EnergyManager::Instance()) energy->DecreaseTheEnergy(1, kEnergyReason);
        if (auto* level = level::GamePlayController::Instance.Get()) level->GoToMainMenuWithLevelScreen();
    });
    menus->ShowScreen(screen, MenuSystem::kDefaultFade, nullptr);
}

}  // namespace shell
