/*
 * Finds its countdown timer on waking and hands it to the energy service at each showing.
 */
#include "NotEnoughEnergyPopUp.h"

#include "EnergyManager.h"
#include "engine/core/Object.h"
#include "shell/toolkit/CountDownTimer.h"

namespace meta {

ENGINE_TYPE(NotEnoughEnergyPopUp);

void NotEnoughEnergyPopUp::Awake() {
    PopUpMenu::Awake();
    energyTimer = GetObject().FindInChildren<shell::CountDownTimer>(true);
}

void NotEnoughEnergyPopUp::Show(float fade, shell::TransitionDirection direction, Callback callback) {
    PopUpMenu::Show(fade, direction, std::move(callback));
    auto* energy = EnergyManager::Instance();
    // Without the service or a timer the popup still shows, only with no countdown started.
    if (!energy || !energyTimer) return;
    energy->StartEnergyCountDown(*energyTimer);
}

}  // namespace meta
