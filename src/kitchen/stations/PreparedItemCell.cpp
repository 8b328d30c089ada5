/*
 * Cooks the items placed on a station with a stepwise countdown. PlaceItemForCells checks the item
 * and its plate, ArrangeTransformSettings collects what is to be cooked, and cooking starts at
 * once or, with a delayed-preparation component, when the plate reports all items placed.
 * InvokeStartPreperation chooses the time, StartPreparation starts the routine, and CountDown
 * locks the items, drives the clock and marks them prepared. The routine handle, waitingTimeLeft
 * and mainPreparedItem are shared by these steps. Flushed returns the station to empty and, if it
 * is automatic, taps its dispenser again.
 */
#include "PreparedItemCell.h"

#include "OneTapCell.h"
#include "PlayConditions.h"
#include "PreparedItem.h"
#include "Slot.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kitchen/plates/PlateCell.h"
#include "level/GamePlayController.h"
#include "shell/sound/SoundManagerWwise.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(PreparedItemCell);

namespace {

// Whether a plate that arrives with the item meets the station's rule.
bool PlateMeets(RequirementForPreparations rule, bool requireFull, const PlateCell& plate) {
    const auto* manager = plate.GetLocationHolderManager();
    // A plate without a location manager does not count as full, so rules that ask for a full
    // plate refuse it.
    const bool full = manager && manager->GetRemainingItemCount() == 0;
    const bool any = !plate.GetPlacedItems().empty();
    switch (rule) {
        // With two of three locations filled, any is true and full is false: the plate passes
        // RequireAtLeastOneLocation, fails RequireNone and RequireAllLocations, and here passes
        // only if requireFull is off.
        case RequirementForPreparations::OldSystem: return requireFull ? full : any;
        case RequirementForPreparations::RequireNone: return !any;
        case RequirementForPreparations::RequireAtLeastOneLocation: return any;
        case RequirementForPreparations::RequireAllLocations: return full;
    }
    // Reached only by a value outside the listed rules, which refuses the plate.
    return false;
}

}  // namespace

void PreparedItemCell::Describe(engine::Fields<PreparedItemCell>& fields) {
    fields.Inherit<LockCell>();
    fields("isAutomatic", &PreparedItemCell::isAutomatic);
    fields("requirementForPreparations", &PreparedItemCell::requirementForPreparations);
    fields("RequireFullIngredient", &PreparedItemCell::RequireFullIngredient);
    fields("OnInitialized", &PreparedItemCell::OnInitialized)("OnPrepare", &PreparedItemCell::OnPrepare);
    fields("OnEndOfPrepared", &PreparedItemCell::OnEndOfPrepared);
    fields("preparationTime", &PreparedItemCell::preparationTime);
    fields("oppositeOfOrdinaryFoodReadySound", &PreparedItemCell::oppositeOfOrdinaryFoodReadySound);
    fields("preparationTimerClockParent", &PreparedItemCell::preparationTimerClockParent);
    fields.Call("ClickOneTap", &PreparedItemCell::ClickOneTap)
        .Call("DeactivateCell", &PreparedItemCell::DeactivateCell);
    fields.Call("SetPreperationTimeIndex", &PreparedItemCell::SetPreperationTimeIndex);
}

OneTapCell* PreparedItemCell::TapCellOfItem() const {
    return tapCellOfItem.Get();
}

void PreparedItemCell::TapCellOfItem(OneTapCell* dispenser) {
    tapCellOfItem = dispenser;
}

void PreparedItemCell::Awake() {
    LockCell::Awake();
    // A station without a clock still cooks; the timer and the indicator stay null and are tested
    // wherever they are used.
    if (!preparationTimerClockParent) return;
    if (auto* timer = preparationTimerClockParent->Find("PreparationTimer"))
        preparationTimer = timer->Get<engine::Image>();
    indicator = preparationTimerClockParent->Find("Indicator");
}

void PreparedItemCell::OnEnable() {
    // The mere presence of this component switches the station to delayed mode.
    delayedPreparation = GetObject().Get<DelayedPreparationCell>();
    LockCell::OnEnable();
    GamePlayController::OnResetGameMechanics.Add(this, &PreparedItemCell::OnResetGameMechanics);
    GamePlayController::OnGameStart.Add(this, &PreparedItemCell::StartFunc);
    GamePlayController::OnEndOfGame.Add(this, &PreparedItemCell::OnEndOfGame);
    SetClockShown(false);
}

void PreparedItemCell::OnDisable() {
    LockCell::OnDisable();
    GamePlayController::OnResetGameMechanics.Remove(this, &PreparedItemCell::OnResetGameMechanics);
    GamePlayController::OnGameStart.Remove(this, &PreparedItemCell::StartFunc);
    GamePlayController::OnEndOfGame.Remove(this, &PreparedItemCell::OnEndOfGame);
}

void PreparedItemCell::OnResetGameMechanics() {
    StopPreparationOnReset();
    StopPreparation();
}

void PreparedItemCell::OnEndOfGame() {
    ClearCells();
    StopPreparation();
}

bool PreparedItemCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    if (!draggedItem) return false;
    auto* prepared = draggedItem->GetObject().Get<PreparedItem>();
    // Refuses prepared items, garbage and anything that comes while the station holds an active
    // item.
    if (!prepared || !prepared->CheckPreparationAvailability() || HoldsActiveItem()) return false;
    // An item without a plate skips the plate rule altogether.
    if (auto* root = draggedItem->RootTransform())
        if (auto* plate = root->FindInChildren<PlateCell>())
            if (!PlateMeets(requirementForPreparations, RequireFullIngredient, *plate)) return false;
    // The base places the item only after the station's own rules have passed, so a refusal above
    // changes nothing.
    if (!LockCell::PlaceItemForCells(draggedItem)) return false;
    MakeRaycast(false);
    return true;
}

void PreparedItemCell::ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) {
    LockCell::ArrangeTransformSettings(draggedItemTransform, parentTransform);
    MakeRaycast(false);
    // Collected before cooking can start, because the countdown works through this list.
    CollectPreparedItems(draggedItemTransform);
    // Null when the main item is not a PreparedItem; StartPreparation then returns without
    // cooking.
    mainPreparedItem = dynamic_cast<PreparedItem*>(DragAndDropItem::GetMainItem(&draggedItemTransform));
    if (!delayedPreparation) {
        InvokeStartPreperation();
        return;
    }
    ArmForPlate();
}

void PreparedItemCell::CollectPreparedItems(engine::Object& placed) {
    // Items from an earlier placing or an earlier collection must not be cooked again.
    preparedItems.clear();
    for (auto* item : placed.FindAllInChildren<PreparedItem>()) preparedItems.emplace_back(item);
}

engine::Object* PreparedItemCell::PlacedObject() const {
    return mainPreparedItem ? mainPreparedItem->RootTransform() : nullptr;
}

// Delayed mode: the station's own machine starts cooking once the item's plate is full.
void PreparedItemCell::ArmForPlate() {
    if (!mainPreparedItem) return;
    // The station to start is the first one found in the slot around the item, or this one when
    // there is no such slot.
    PreparedItemCell* slotCell = this;
    if (auto* slot = mainPreparedItem->GetObject().FindInParents<Slot>())
        if (auto* first = slot->GetObject().FindInChildren<PreparedItemCell>()) slotCell = first;
    if (!mainPreparedItem->CheckPreparationAvailability()) {
        slotCell->StartPreparation();
        return;
    }
    engine::Object* placed = PlacedObject();
    auto* plate = placed ? placed->FindInChildren<PlateCell>() : nullptr;
    if (!plate) return;
    // Removes the listeners of a plate armed earlier, so it cannot start cooking here. It also
    // clears the stored plate, so the new one is set afterwards.
    UnsubscribingFromEvent();
    plateCellOfMainPreparedItem = plate;
    engine::Ref<engine::Object> placedRef(placed);
    // Ingredients added after arming are not in preparedItems yet, so the list is built again when
    // the plate fills. The reference is tested because the placed object may be gone by then.
    plateListenerCollect = plate->OnAllItemsPlaced.AddListener(
        [this, placedRef] {
            if (placedRef) CollectPreparedItems(*placedRef);
        },
        LifeFlag());
    engine::Ref<PreparedItemCell> slotRef(slotCell);
    // Tied to the life of the station it starts, which need not be the one that arms the plate.
    plateListenerStart = plate->OnAllItemsPlaced.AddListener(
        [slotRef] {
            if (slotRef) slotRef->InvokeStartPreperation();
        },
        slotCell->LifeFlag());
}

void PreparedItemCell::InvokeStartPreperation() {
    // A prepared item put back after a failed send needs no countdown: choosing one would leave
    // a time pending that nothing counts down.
    const bool canPrepare = mainPreparedItem && mainPreparedItem->CheckPreparationAvailability();
    // A time still pending is kept and counted on. Otherwise the tutorial's time wins over instant
    // cooking, which wins over preparationTime: a time of 5 gives 5 seconds normally and kStep
    // with instant cooking.
    if (canPrepare && waitingTimeLeft <= 0) {
        float seconds = static_cast<float>(preparationTime);
        if (PlayConditions::TutorialActive())
            seconds = kTutorialSeconds;
        else if (PlayConditions::InstantCook())
            seconds = kStep;
        // A slot without a positive time still cooks, in one step.
        waitingTimeLeft = seconds > 0 ? seconds : kStep;
    }
    // The clock divides by the time left at this start, so a resumed countdown fills the dial from
    // zero over the remainder.
    if (canPrepare) timerDivider = waitingTimeLeft;
    StartPreparation();
}

void PreparedItemCell::StartPreparation() {
    // Stops a countdown already running, so two never lower waitingTimeLeft together.
    StopPreparation();
    if (!mainPreparedItem || !mainPreparedItem->CheckPreparationAvailability() || waitingTimeLeft <= 0) return;
    preparationEnumInstance = StartRoutine(StartPreparationEnum());
    OnPrepare.Invoke();
    for (const auto& item : preparedItems)
        if (item) item->OnItemPreparation.Invoke();
}

void PreparedItemCell::StopPreparation() {
    StopRoutine(preparationEnumInstance);
}

void PreparedItemCell::StopPreparationOnReset() {
    OnInitialized.Invoke();
}

engine::Routine PreparedItemCell::StartPreparationEnum() {
    return CountDown();
}

engine::Routine PreparedItemCell::CountDown() {
    for (const auto& item : preparedItems)
        if (item) item->BeforePreparationJobs();
    // A wait of a single step, as with instant cooking, shows no clock.
    if (preparationTimer && waitingTimeLeft > kStep) {
        SetClockShown(true);
        preparationTimer->SetFillAmount(0);
    }
    // Held as a reference across the waits, since the plate may be gone when the countdown ends.
    engine::Ref<PlateCell> cookingPlate = RootTransform() ? RootTransform()->FindInChildren<PlateCell>() : nullptr;
    if (cookingPlate) {
        // The plate's lock is lifted just for this change and then held until the countdown is
        // over.
        cookingPlate->SetRaycastLock(false);
        cookingPlate->MakeRaycast(false);
        cookingPlate->SetRaycastLock(true);
    }
    while (waitingTimeLeft > 0) {
        co_await engine::Seconds(kStep);
        waitingTimeLeft -= kStep;
        // For a normal cook of 5 seconds, the value passed grows from kStep after the first step
        // to 5 at the end.
        if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
            sounds->ChangeTimePassedValue(static_cast<float>(preparationTime) - waitingTimeLeft);
        if (preparationTimer) {
            // Each step adds its share of the whole: for 5 seconds that is kStep / 5, so the fill
            // reaches about 1 on the last step.
            preparationTimer->SetFillAmount(preparationTimer->fillAmount + kStep / timerDivider);
            // A run of T seconds has T / kStep steps, so the turn adds up to kClockDegrees / kStep
            // whatever T is.
            if (indicator) indicator->SetRotationZ(indicator->GetTransform().rotation.z - kClockDegrees / timerDivider);
        }
    }
    ResetClock();
    SetClockShown(false);
    for (const auto& item : preparedItems)
        if (item) item->SetItemAsPrepared();
    if (oppositeOfOrdinaryFoodReadySound) PlayConditions::PostSound(shell::SoundManagerWwise::food_ready, GetObject());
    if (mainPreparedItem) {
        if (auto* root = mainPreparedItem->RootTransform())
            if (auto* plate = root->FindInChildren<PlateCell>())
                if (auto* manager = plate->GetLocationHolderManager())
                    manager->SetLocationHoldersPrepareCondition(true);
        // Unlocked after SetItemAsPrepared, so the player gets the item in its finished state.
        UnlockItem(mainPreparedItem.Get());
    }
    if (cookingPlate) {
        cookingPlate->SetRaycastLock(false);
        cookingPlate->MakeRaycast(true);
    }
    // Cleared before the event, so a listener that leads to StopPreparation does not stop the
    // routine it is called from.
    preparationEnumInstance = {};
    OnEndOfPrepared.Invoke();
}

void PreparedItemCell::Flushed() {
    LockCell::Flushed();
    // Undoes the block set on placing, but only drag-and-drop stations take pointer input again.
    MakeRaycast(cellType == CellType::DragAndDrop);
    cellAnimState = CellAnimState::StartDeactive;
    // Must come before ResetVariables, which forgets the handle; in the other order the countdown
    // could no longer be stopped.
    StopPreparation();
    ResetVariables();
    UnsubscribingFromEvent();
    // Comes last, so the dispenser's tap meets a station that is already empty and reset.
    if (isAutomatic && tapCellOfItem) tapCellOfItem->OnTap();
}

void PreparedItemCell::ResetVariables() {
    preparationEnumInstance = {};
    preparedItems.clear();
    mainPreparedItem.Reset();
    // InvokeStartPreperation picks a new time only when none is pending, so a leftover would be
    // passed on to the next item.
    waitingTimeLeft = kNoCountdown;
    SetClockShown(false);
    ResetClock();
    if (indicator) indicator->Edit().rotation = glm::vec3(0);
}

// Does nothing on this station. PreparedItem calls it with true when cooking starts and with false
// when it ends.
void PreparedItemCell::CellAnimationForPreparedItem(bool) {}

void PreparedItemCell::ClickOneTap() {
    if (isAutomatic && tapCellOfItem) tapCellOfItem->OnTap();
}

void PreparedItemCell::ClearCells() {
    // Items on stations that are not automatic are left in place.
    if (!isAutomatic || !RootTransform()) return;
    auto* item = RootTransform()->FindInChildren<PreparedItem>();
    if (!item) return;
    MakeRaycast(cellType == CellType::DragAndDrop);
    cellAnimState = CellAnimState::StartDeactive;
    StopPreparation();
    ResetVariables();
    UnsubscribingFromEvent();
    // The item is removed once the station has dropped its countdown, references and plate
    // listeners.
    item->RemoveTheItem();
}

void PreparedItemCell::DeactivateCell() {
    MakeRaycast(cellType == CellType::DragAndDrop);
    cellAnimState = CellAnimState::StartDeactive;
}

void PreparedItemCell::UnsubscribingFromEvent() {
    // Nothing waits when no plate was armed.
    if (!plateCellOfMainPreparedItem) return;
    // Both listeners belong to the same plate and are removed together before the reference is
    // dropped, since they can be reached only through it.
    plateCellOfMainPreparedItem->OnAllItemsPlaced.RemoveListener(plateListenerCollect);
    plateCellOfMainPreparedItem->OnAllItemsPlaced.RemoveListener(plateListenerStart);
    plateCellOfMainPreparedItem.Reset();
}

void PreparedItemCell::StartFunc() {
    // The old item goes first, because Flushed taps the dispenser of an automatic station, which
    // would otherwise still hold the item of the last game.
    ClearCells();
    Flushed();
}

void PreparedItemCell::SetClockShown(bool shown) {
    if (preparationTimerClockParent) preparationTimerClockParent->SetActive(shown);
}

void PreparedItemCell::ResetClock() {
    // Resets the fill alone; the indicator's rotation is put back in ResetVariables.
    if (preparationTimer) preparationTimer->SetFillAmount(0);
}

}  // namespace kitchen
