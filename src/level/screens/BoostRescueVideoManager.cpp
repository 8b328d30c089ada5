/*
 * Connects a rescue offer's button to a rewarded video and, once that completes, to one of two
 * rewards. The press only requests the video; OnAdsResult later picks the reward from
 * boostTypeForVideo, which is set per button.
 */
#include "BoostRescueVideoManager.h"

#include "BoostMoreTimeCustomerPopUp.h"
#include "BoostSecondChancePopUp.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"

namespace level {

ENGINE_TYPE(BoostRescueVideoManager);

namespace {}  // namespace

void BoostRescueVideoManager::Describe(engine::Fields<BoostRescueVideoManager>& fields) {
    fields("boostTypeForVideo", &BoostRescueVideoManager::boostTypeForVideo);
    fields.Call("WatchVideoForContinue", &BoostRescueVideoManager::WatchVideoForContinue);
}

void BoostRescueVideoManager::Awake() {
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    // The press is wired in code, so the button needs no listener of its own in the scene; without
    // a Button here, WatchVideoForContinue has to be called another way.
    if (auto* button = GetObject().Get<engine::Button>())
        button->onClick.AddListener(this, &BoostRescueVideoManager::WatchVideoForContinue);
}

void BoostRescueVideoManager::WatchVideoForContinue() {
    using commerce::AdsManager;
    AdsManager::ShowRewardedAdOrWarn(AdsManager::ShowAdSourceType::BoostToContinue, *this,
                                     &BoostRescueVideoManager::OnAdsResult);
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
    // A video gives 1 customer, where the paid offer gives 3. The timer is reset before play
    // resumes.
    controller->ResetTheTimerForBoostCustomerRescue(BoostMoreTimeCustomerPopUp::kCustomersForVideo);
    controller->ResumeTheGame();
}

void BoostRescueVideoManager::ContinueWithExtraChance() {
    // The popup's static method is used, so the video and the paid offer continue the level
    // through the same steps.
    BoostSecondChancePopUp::ContinuePlaying();
}

}  // namespace level
