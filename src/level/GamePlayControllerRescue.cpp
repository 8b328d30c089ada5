// The level controller's side of the two rescue offers and of failed secondary goals.

#include <algorithm>

#include "GamePlayController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "level/screens/MenuManager.h"
#include "shell/menus/MenuScreen.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/GameTutorialManager.h"

namespace level {

// The offer is only remembered here. It counts as shown once the callback runs, and OnMenuChanged
// ignores it until then; otherwise a menu change during the wait would be taken for a closed offer
// and end the game.
void GamePlayController::ShowRescueScreen(const std::string& windowName) {
    PauseTheGame();
    openOffer = windowName;
    offerShown = false;
    ShowWhenFree(windowName, [this, windowName] {
        // A late callback of an offer that another has since replaced must not mark the new one as
        // shown.
        if (openOffer == windowName) offerShown = true;
    });
}

// Ignores a failure unless the current sub-level lists that goal, and any failure during the
// tutorial.
void GamePlayController::SecondaryTargetFailed(SecondaryTarget secondaryTarget, engine::Object* failedObject) {
    const auto& listed = target.additionalTargets;
    if (std::find(listed.begin(), listed.end(), secondaryTarget) == listed.end()) return;
    if (IsTutorialActive()) return;
    hasSecondaryTargetFailed = true;
    // The notice is handed the name of the enum value, such as "NoBurn".
    std::string failedExplanation(engine::EnumNames<SecondaryTarget>::Get()[static_cast<int>(secondaryTarget)]);
    StartRoutine(RescueBeforeEndOfTheGame(kSecondChanceOfferName, failedObject, std::move(failedExplanation)));
}

// The parameters are taken by value because the routine goes on after its caller has returned.
engine::Routine GamePlayController::RescueBeforeEndOfTheGame(std::string windowName,
                                                             engine::Ref<engine::Object> failedObject,
                                                             std::string failedExplanation) {
    if (isGameFinished) co_return;
    // Remembered so that the routine can tell after the wait whether another play has begun.
    const int play = playNumber;
    if (failedObject && menuManager) menuManager->ShowFailedSecondaryObject(failedObject.Get(), failedExplanation);
    engine::Time::SetScale(0);
    // The wait must run on real time, since game time has just been stopped.
    co_await engine::RealSeconds(kSecondChanceDelaySeconds);
    // The play may have ended, restarted or been left while the notice was up.
    if (isGameFinished || play != playNumber) co_return;
    // Lifts the block that EnableGarbageRaycastBlocker may have set, before the offer opens.
    if (menuManager) menuManager->GarbageRaycastBlockActivation(false);
    ShowRescueScreen(windowName);
}

// Adds copies of customers drawn at random from the level's own list, then moves the level's end
// to suit them.
void GamePlayController::ResetTheTimerForBoostCustomerRescue(int customerToGive) {
    noCustomerLeft = false;
    if (menuManager && menuManager->RemainingTimeBar()) menuManager->RemainingTimeBar()->fillAmount = 1;
    for (int i = 0; i < customerToGive && !customerDatas.empty(); ++i) {
        // The range follows the growing list, so a customer added in an earlier round can be drawn
        // again.
        const int drawn = engine::Random::Shared().Range(0, static_cast<int>(customerDatas.size()));
        CustomerData copy = customerDatas[drawn];
        // The first copy is due at once, the next one gap later, the third after two gaps.
        copy.CustomerCreationTime = gamePlayData.gameTime + static_cast<float>(i) * kRescueCustomerGapSeconds;
        customerDatas.push_back(std::move(copy));
    }
    // Taken from the list rather than from customerToGive, because an empty list gains nobody.
    totalCustomers = static_cast<int>(customerDatas.size());
    ChangeCustomerCount();
    // Depends on the last creation time, so it must follow the loop.
    totalMapTime =
        GetLastCustomerCreationTime() + kLevelTailSeconds + static_cast<float>(levelBasedUpgradeDatas.levelTimeUpg);
    noCustomerLeft = false;
    isCustomerSentOut = false;
    checkForRescue = false;
    gamePlayData.isExtraCustomerEnabled = true;
}

// Without a listener nothing happens and the play is not marked as boosted. The mark is set after
// the event, so listeners still read the earlier value.
void GamePlayController::RescueWithBoost() {
    if (!OnExtraChanceUsed.HasListeners()) return;
    OnExtraChanceUsed.Raise();
    gamePlayData.isExtraChanceEnabled = true;
}

void GamePlayController::EnableGarbageRaycastBlocker() {
    // A throw during the tutorial is no failure, so nothing must stop the time for an offer.
    if (isGameFinished || IsTutorialActive()) return;
    if (menuManager) menuManager->GarbageRaycastBlockActivation(true);
    engine::Time::SetScale(0);
}

void GamePlayController::OnMenuChanged(shell::MenuScreen*) {
    if (!offerShown || openOffer.empty() || isGameFinished || !menuSystem) return;
    auto* offer = menuSystem->GetScreen(openOffer);
    // While the offer is still active, the change concerned some other screen.
    if (offer && offer->GetObject().ActiveSelf()) return;
    // Closed without a choice: decline, as its close button does.
    engine::Time::SetScale(1);
    EndOfTheGame();
}

}  // namespace level
