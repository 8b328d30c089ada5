#pragma once
// The burning station: a cooking station whose cooked item burns if it is left too long.

#include <vector>

#include "PreparedItemCell.h"

namespace kitchen {

class BurnableItem;

// After the countdown the cooked item waits on a second clock of `itemBurnTime` seconds; when that
// runs out it burns to garbage and the level's no-burn goal fails. Picking the item stops the
// burn, the burn-proof boost switches burning off, and the level's extra chance refills the burn
// countdowns of a level with the no-burn goal.
class BurnableItemCell : public PreparedItemCell {
public:
    static constexpr float kDefaultBurnTime = 18;

    float itemBurnTime = kDefaultBurnTime;
    // Seconds left before the item burns; -1 when none is pending.
    float burnLeftTime = kNoCountdown;

    static void Describe(engine::Fields<BurnableItemCell>& fields);

    BurnableItem* MainBurnableItem() const { return mainBurnableItem.Get(); }
    bool IsBurning() const { return static_cast<bool>(burnEnumInstance); }

    void OnItemPicked() override;
    void InvokeStartPreperation() override;
    void StartPreparation() override;
    void StopPreparation() override;
    engine::Routine StartPreparationEnum() override;
    void ResetVariables() override;

    void StartBurnWait();
    engine::Routine StartBurnEnum();
    void RefreshBurnTimerForBoost();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideBurnClock();

    engine::Ref<engine::Object> burnTimerClockParent;
    engine::Ref<engine::Image> burnTimer;
    engine::Ref<BurnableItem> mainBurnableItem;
    std::vector<engine::Ref<BurnableItem>> burnableItems;
    engine::RoutineHandle burnEnumInstance;
};

}  // namespace kitchen
