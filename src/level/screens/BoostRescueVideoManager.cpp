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
    using commerce::AdsManager;
    if (!AdsManager::IsReady(AdsManager::ShowAdSourceType::BoostToContinue)) {
        if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(kNoVideoWarning);
        return;
    }
    engine::Ref<BoostRescueVideoManager> self(this);
    AdsManager::ShowRewardedAd(AdsManager::ShowAdSourceType::BoostToContinue, [self](AdsManager::ShowAdsResult result) {
        if (self) self->OnAdsResult(result);
    });
}

void BoostRescueVideoManager::OnAdsResult(commerce::AdsManager::ShowAdsResult result) {
    if (result != commerce::AdsManager::ShowAdsResult::Completed) return;
    if (boostTypeForVideo == BoostTypeForVideo::BoostMoreCustomers)
        ContinueWithExtraCustomers();
    else
        ContinueWithExtraChance();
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
