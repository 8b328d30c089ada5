/*
 * Restarts the level through its controller by one of three ways: at once, after a confirmation
 * that charges a unit of energy, or not at all when the player has none and gets the energy popup.
 * The order of the checks decides which way is taken.
 */
#include "RestartButton.h"

#include "data/save/SaveManager.h"
#include "level/GamePlayController.h"
#include "level/screens/IfYouLeavePopUp.h"
#include "meta/energy/EnergyManager.h"
#include "shell/menus/MenuSystem.h"

namespace shell {

ENGINE_TYPE(RestartButton);

void RestartButton::OnButtonClick(const std::string&) {
    ButtonType::OnButtonClick(kUntagged);
    auto* controller = level::GamePlayController::Instance.Get();
    if (!controller) return;
    // Tested before the energy count, so a player with 0 units but unlimited energy still
    // restarts.
    if (meta::EnergyManager::HasUnlimitedEnergy()) return controller->RestartTheLevel();
    MenuSystem* menus = controller->MenuSystem();
    if (!menus) return;
    if (data::SaveManager::GetMoneyCount(data::MoneyType::Health) < 1)
        return menus->ShowScreen(kNotEnoughEnergyPopUp, MenuSystem::kDefaultFade, nullptr);
    MenuScreen* screen = menus->GetScreen(kLeavePopUp);
    auto* popup = screen ? screen->GetObject().Get<level::IfYouLeavePopUp>() : nullptr;
    if (!popup) return;
    // Energy is taken only on acceptance, just before the restart; closing the popup any other way
    // does not run this action.
    popup->AddActionToAcceptButton([] {
        if (auto* energy = meta::EnergyManager::Instance()) energy->DecreaseTheEnergy(1, kEnergyReason);
        if (auto* level = level::GamePlayController::Instance.Get()) level->RestartTheLevel();
    });
    menus->ShowScreen(screen, MenuSystem::kDefaultFade, nullptr);
}

}  // namespace shell
