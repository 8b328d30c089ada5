#pragma once
// The cooking station: one raw item, locked while a countdown runs, then prepared and unlocked.

#include <vector>

#include "engine/core/SceneEvent.h"
#include "kitchen/holders/LockCell.h"

namespace engine {
class Image;
}

namespace kitchen {

class DelayedPreparationCell;
class OneTapCell;
class PlateCell;
class PreparedItem;

// What a plate arriving with the item must hold for the station to take it.
enum class RequirementForPreparations { OldSystem, RequireNone, RequireAtLeastOneLocation, RequireAllLocations };

// The phase of a station's own start and end animation.
enum class CellAnimState { StartDeactive, StartActive, EndActive, EndDeactive };

// Takes one item that can still be prepared, locks it and counts down in steps of 0.1 second of
// game time on a round clock (a filling disc and a turning hand). At the end its items are
// prepared and the main one unlocked, so that a tap hands it on. An automatic station asks its
// dispenser for a new item whenever its item leaves. With a DelayedPreparationCell beside it,
// the countdown waits until the plate carried by the item is full.
class PreparedItemCell : public LockCell {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kTutorialSeconds = 3;
    static constexpr float kNoCountdown = -1;
    static constexpr float kClockDegrees = 36;

    bool isAutomatic = true;
    RequirementForPreparations requirementForPreparations = RequirementForPreparations::OldSystem;
    bool RequireFullIngredient = false;
    engine::SceneEvent OnInitialized;
    engine::SceneEvent OnPrepare;
    engine::SceneEvent OnEndOfPrepared;
    // Whole seconds of one countdown, set by the slot group from the slot's level.
    int preparationTime = 0;
    bool oppositeOfOrdinaryFoodReadySound = false;
    // Seconds left of the current countdown; -1 when none is pending.
    float waitingTimeLeft = kNoCountdown;

    static void Describe(engine::Fields<PreparedItemCell>& fields);

    OneTapCell* TapCellOfItem() const;
    void TapCellOfItem(OneTapCell* dispenser);
    bool GetIsAutomatic() const { return isAutomatic; }
    float GetWaitingTime() const { return waitingTimeLeft; }
    CellAnimState GetCellAnimState() const { return cellAnimState; }
    PreparedItem* MainPreparedItem() const { return mainPreparedItem.Get(); }
    bool IsPreparing() const { return static_cast<bool>(preparationEnumInstance); }

    bool PlaceItemForCells(DragAndDropItem* draggedItem) override;
    void ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) override;
    void Flushed() override;

    // Chooses the countdown's length when none is pending, then starts it.
    virtual void InvokeStartPreperation();
    // Starts the countdown when the main item can still be prepared.
    virtual void StartPreparation();
    // Stops the countdown; the time left, the clock and the lock stay.
    virtual void StopPreparation();
    virtual void StopPreparationOnReset();
    virtual engine::Routine StartPreparationEnum();
    virtual void ResetVariables();
    // The station's own animation at the start and end of a countdown; none here.
    virtual void CellAnimationForPreparedItem(bool isStart);

    void ClickOneTap();
    void ClearCells();
    void DeactivateCell();
    void UnsubscribingFromEvent();
    void StartFunc();
    void SetPreperationTimeIndex(int itemPreparationTime) { preparationTime = itemPreparationTime; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The countdown proper, which the burning station runs before its burn wait.
    engine::Routine CountDown();
    void CollectPreparedItems(engine::Object& placed);
    void SetClockShown(bool shown);
    void ResetClock();
    void SetCellAnimState(CellAnimState state) { cellAnimState = state; }
    void OnResetGameMechanics();
    void OnEndOfGame();

    engine::Ref<DelayedPreparationCell> delayedPreparation;
    engine::Ref<PlateCell> plateCellOfMainPreparedItem;
    engine::Ref<OneTapCell> tapCellOfItem;
    std::vector<engine::Ref<PreparedItem>> preparedItems;
    engine::Ref<PreparedItem> mainPreparedItem;
    engine::Ref<engine::Object> preparationTimerClockParent;
    engine::Ref<engine::Image> preparationTimer;
    engine::Ref<engine::Object> indicator;
    float timerDivider = 1;
    engine::RoutineHandle preparationEnumInstance;
    CellAnimState cellAnimState = CellAnimState::StartDeactive;

private:
    void ArmForPlate();
    engine::Object* PlacedObject() const;
    int plateListenerCollect = 0;
    int plateListenerStart = 0;
};

}  // namespace kitchen

ENGINE_ENUM(kitchen::RequirementForPreparations, "OldSystem", "RequireNone", "RequireAtLeastOneLocation",
            "RequireAllLocations");
