#include "BoostRescueVideoManager.h"

#include "BoostMoreTimeCustomerPopUp.h"
#include "BoostSecondChancePopUp.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"
#include "shell/warnings/WarningPopupManager.h"

namespace level {

ENGINE_TYPE(BoostRescueVideoManager);

namespace {

constexpr const char* kNoVideoWarning = "NoVideoPopup";

}  // namespace

void BoostRescueVideoManager::Describe(engine::Fields<BoostRescueVideoManager>& fields) {
    fields("boostTypeForVideo", &BoostRescueVideoManager::boostTypeForVideo);
    fields.Call("WatchVideoForContinue", &BoostRescueVideoManager::WatchVideoForContinue);
}

void BoostRescueVideoManager::Awake() {
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    if (auto* button = GetObject().Get<engine::Button>())
        button->onClick.AddListener(this, &BoostRescueVideoManager::WatchVideoForContinue);
}

void BoostRescueVideoManager::WatchVideoForContinue() {
    // No rewarded-video service runs in the game yet, so no video is ever ready.
    if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(kNoVideoWarning);
}

void BoostRescueVideoManager::ContinueWithExtraCustomers() {
    auto* controller = GamePlayController::Instance.Get();
    if (!controller) return;
    controller->ResetTheTimerForBoostCustomerRescue(BoostMoreTimeCustomerPopUp::kCustomersForVideo);
    controller->ResumeTheGame();
}

void BoostRescueVideoManager::ContinueWithExtraChance() {
    BoostSecondChancePopUp::ContinuePlaying();
}

}  // namespace level
