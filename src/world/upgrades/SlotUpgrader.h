#pragma once
// A slot group: the machines of one kitchen slot kind, unlocked by the slot's upgrade level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "kitchen/SlotType.h"

namespace kitchen {
class DragAndDropCell;
class Slot;
}  // namespace kitchen

namespace world {

// Sits on the parent of a group of identical machines. It reads the slot kind's level from the
// map's upgrade record and the slot table, unlocks the last machines the level allows (children
// named with "Lock" show a locked machine, the others a working one), and hands the level's
// preparation time to the group's cooking stations. Cells name groups as the targets they send to.
class SlotUpgrader : public engine::Component {
public:
    static constexpr int kUnknownSlotCount = 100;
    static constexpr float kShineDelay = 0.5f;

    kitchen::SlotType slotType = kitchen::SlotType::None;
    std::vector<engine::Ref<kitchen::Slot>> machineList;
    engine::SpriteName slotSprite;
    bool isSlotUpgradesDifferently = false;
    int itemPreparationTime = 0;
    int tempSlotCount = 0;
    int prevSlotCount = kUnknownSlotCount;
    // Every cell below the group, inactive ones included.
    std::vector<engine::Ref<kitchen::DragAndDropCell>> cellList;

    static void Describe(engine::Fields<SlotUpgrader>& fields);

    int ItemPreparationTime() const { return itemPreparationTime; }
    const std::vector<engine::Ref<kitchen::DragAndDropCell>>& CellList() const { return cellList; }

    // Reads the machine count and preparation time of the slot's current level.
    void UpdateDataValues();
    // Applies the level to the machines and the stations; newly unlocked machines shine unless on start.
    void ArrangeMachineActivations(bool isOnStart);

protected:
    void Awake() override;
    void Start() override;

private:
    void CollectCells();
    void GiveStationsTheirTime();
};

}  // namespace world
