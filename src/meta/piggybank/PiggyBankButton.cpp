/*
 * Shows or hides the piggy bank button from the saved record and the clock, and opens the piggy
 * bank's screen on a tap. SetupTheButton runs at Start, and PiggyBankManager calls it again after
 * a purchase, when the saved tier and window have changed.
 */
#include "PiggyBankButton.h"

#include <fmt/format.h>

#include "PiggyBankManager.h"
#include "data/records/PiggyBankData.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "level/GameStateManager.h"
#include "shell/menus/MenuSystem.h"

namespace meta {

ENGINE_TYPE(PiggyBankButton);

void PiggyBankButton::Awake() {
    ButtonType::Awake();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    notification = GetObject().Find("Notification");
    if (auto* progress = GetObject().Find("Progress")) progressText = progress->FindInChildren<engine::Text>(true);
}

void PiggyBankButton::SetupTheButton() {
    const auto* state = level::GameStateManager::Instance();
    if (state && state->currentGameState != level::GameState::InMainMenu) {
        GetObject().SetActive(false);
        return;
    }
    // The window is read from the save, so visibility does not depend on a manager; no saved
    // record counts as not running.
    const auto saved = data::SaveManager::GetTheObject<data::PiggyBankData>(data::SaveManager::kPiggyBankData);
    const bool running = saved && saved->PiggyBankEndDate > engine::Clock::Now();
    GetObject().SetActive(running);
    if (!running || !progressText) return;
    const auto* manager = PiggyBankManager::Instance();
    // Only the goal needs the manager's table: 40 diamonds at the default first tier read
    // "40/100", and "40/0" without a manager.
    const int goal = manager ? manager->GetPiggyBankGoalData(saved->PiggyBankIndex).Goal.amount : 0;
    progressText->SetText(fmt::format("{}/{}", saved->CollectedDiamonds, goal));
}

void PiggyBankButton::OnButtonClick(const std::string& tag) {
    ButtonType::OnButtonClick(tag);
    if (menuSystem) menuSystem->ShowScreen(PiggyBankManager::kScreenName, kFade, nullptr);
}

}  // namespace meta
