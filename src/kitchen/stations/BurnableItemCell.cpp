/*
 * Adds a burn countdown behind the cooking countdown of the base station. InvokeStartPreperation
 * gathers the burnable items and picks the main one, StartPreparation decides between cooking and
 * burning on, and StartBurnWait launches the routine that runs burnLeftTime down and burns every
 * gathered item. That time outlives the routine, which is how an interrupted burn can continue.
 */
#include "BurnableItemCell.h"

#include "BurnableItem.h"
#include "PlayConditions.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/GamePlayController.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(BurnableItemCell);

void BurnableItemCell::Describe(engine::Fields<BurnableItemCell>& fields) {
    fields.Inherit<PreparedItemCell>();
    fields("burnTimerClockParent", &BurnableItemCell::burnTimerClockParent);
    fields("itemBurnTime", &BurnableItemCell::itemBurnTime);
    fields.Call("RefreshBurnTimerForBoost", &BurnableItemCell::RefreshBurnTimerForBoost);
}

void BurnableItemCell::Awake() {
    PreparedItemCell::Awake();
    if (!burnTimerClockParent) return;
    if (auto* timer = burnTimerClockParent->Find("BurnTimer")) burnTimer = timer->Get<engine::Image>();
}

void BurnableItemCell::OnEnable() {
    PreparedItemCell::OnEnable();
    HideBurnClock();
    GamePlayController::OnExtraChanceUsed.Add(this, &BurnableItemCell::RefreshBurnTimerForBoost);
}

void BurnableItemCell::OnDisable() {
    PreparedItemCell::OnDisable();
    GamePlayController::OnExtraChanceUsed.Remove(this, &BurnableItemCell::RefreshBurnTimerForBoost);
}

void BurnableItemCell::OnItemPicked() {
    PreparedItemCell::OnItemPicked();
    StopPreparation();
}

void BurnableItemCell::InvokeStartPreperation() {
    burnableItems.clear();
    for (const auto& item : preparedItems)
        if (auto* burnable = dynamic_cast<BurnableItem*>(item.Get())) burnableItems.emplace_back(burnable);
    if (burnableItems.empty()) return;
    // The top-most burnable item: the one whose root holds the others'.
    BurnableItem* choice = burnableItems.front().Get();
    for (const auto& item : burnableItems) {
        auto* choiceRoot = choice->RootTransform();
        auto* itemRoot = item->RootTransform();
        if (!choiceRoot || !itemRoot || item.Get() == choice) continue;
        // An item wins over the current choice when its root holds the choice's root: if B hangs
        // below A, A replaces B. Between items sharing one root the later in the list wins.
        if (choiceRoot == itemRoot || choiceRoot->IsChildOf(*itemRoot)) choice = item.Get();
    }
    mainBurnableItem = choice;
    // Only an unset or used-up countdown is refilled: -1 becomes itemBurnTime, while 7 seconds
    // left over from an interrupted burn stay 7.
    if (burnLeftTime <= 0) burnLeftTime = itemBurnTime;
    PreparedItemCell::InvokeStartPreperation();
}

void BurnableItemCell::StartPreparation() {
    if (!mainBurnableItem) return;
    if (mainBurnableItem->CheckPreparationAvailability()) {
        StopPreparation();
        PreparedItemCell::StartPreparation();
        return;
    }
    // A cooked item put back after a failed send goes on burning from where it stood.
    if (!mainBurnableItem->GetIsBurned() && burnLeftTime > 0) StartBurnWait();
}

// Stops the burn routine along with whatever the base stops, but leaves burnLeftTime alone, since
// StartPreparation needs it to resume.
void BurnableItemCell::StopPreparation() {
    PreparedItemCell::StopPreparation();
    StopRoutine(burnEnumInstance);
}

engine::Routine BurnableItemCell::StartPreparationEnum() {
    co_await CountDown();
    StartBurnWait();
}

// The boost is read only here, so a burn already counting down does not look at it again. Stopping
// first makes sure that no two burn routines draw on burnLeftTime at once.
void BurnableItemCell::StartBurnWait() {
    if (PlayConditions::BurnProof()) return;
    StopPreparation();
    if (ActiveAndEnabled()) burnEnumInstance = StartRoutine(StartBurnEnum());
}

engine::Routine BurnableItemCell::StartBurnEnum() {
    for (const auto& item : burnableItems)
        if (item) item->BeforeBurnJobs();
    if (burnTimerClockParent && !PlayConditions::TutorialActive()) burnTimerClockParent->SetActive(true);
    while (burnLeftTime > 0) {
        co_await engine::Seconds(kStep);
        // Nothing burns while the tutorial runs.
        burnLeftTime -= PlayConditions::TutorialActive() ? 0 : kStep;
        if (burnTimer) burnTimer->SetFillAmount(burnTimer->fillAmount + kStep / itemBurnTime);
    }
    for (const auto& item : burnableItems)
        if (item) item->SetItemAsBurned();
    HideBurnClock();
    // The local reference keeps the item within reach for the sounds below, even if the report or
    // the failed goal leads to ResetVariables, which clears mainBurnableItem.
    engine::Ref<BurnableItem> burnt = mainBurnableItem;
    if (burnt) PlayConditions::Report(tutorial::TutorialEvent::ItemBurned, burnt->RootTransform(), nullptr);
    PlayConditions::FailNoBurn(GetObject());
    // Emptying the handle makes IsBurning answer false from here on, although the routine still
    // has the sounds to start.
    burnEnumInstance = {};
    if (burnt) {
        // The sounds run as routines of the item, so stopping this station's routines does not cut
        // them short.
        burnt->StartRoutine(burnt->PlayBurnSoundEnum());
        burnt->StartRoutine(burnt->PlayBurntAlertSoundEnum());
    }
}

// A running burn reads burnLeftTime at every step, so it carries on from the full time without
// being restarted.
void BurnableItemCell::RefreshBurnTimerForBoost() {
    if (!PlayConditions::HasNoBurnGoal()) return;
    burnLeftTime = itemBurnTime;
    if (burnTimer) burnTimer->SetFillAmount(0);
}

void BurnableItemCell::ResetVariables() {
    PreparedItemCell::ResetVariables();
    preparationEnumInstance = {};
    mainBurnableItem.Reset();
    burnableItems.clear();
    // The unset value makes the next InvokeStartPreperation load the full burn time.
    burnLeftTime = kNoCountdown;
    HideBurnClock();
}

void BurnableItemCell::HideBurnClock() {
    if (burnTimerClockParent) burnTimerClockParent->SetActive(false);
    if (burnTimer) burnTimer->SetFillAmount(0);
}

}  // namespace kitchen
