#pragma once
// The tap dispenser: a tap brings fresh items of its kind into the empty cells of its slot group.

#include <string>
#include <vector>

#include "data/tables/FoodTypeData.h"
#include "engine/ui/PointerHandlers.h"
#include "kitchen/core/Cell.h"
#include "kitchen/core/ITutorialize.h"
#include "kitchen/core/IUpgradable.h"

namespace engine {
class Image;
}

namespace world {
class SlotUpgrader;
}

namespace kitchen {

class DragAndDropCell;

// Takes a new item of `foodTypeID` from the level's pools for each suitable cell of the group it
// serves: one per tap, or every one with `fillAllCells`. Automatic cooking stations tap it
// themselves when their item leaves. Presses closer than 0.1 second count once, and a press is
// dropped when an item is picked at the end of that wait.
class OneTapCell : public Cell, public engine::PointerDownHandler, public ITutorialize, public IUpgradable {
public:
    static constexpr float kPressSeconds = 0.1f;

    data::FoodTypeData foodTypeID;
    bool noMultiplerInUpgradeMenu = false;
    engine::Ref<world::SlotUpgrader> targetSlotParent;
    engine::Ref<world::SlotUpgrader> targetSlotToFill;
    bool isSlotUpgradesDifferently = false;
    bool fillAllCells = false;

    static void Describe(engine::Fields<OneTapCell>& fields);

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    std::string GetPrefabName() override;
    void Upgrade() override;
    void StartOrEndTutorial(data::FoodTypeData foodType, SlotType noticeSlot, bool condition) override;

    // Fills the suitable cells now.
    virtual void OnTap();
    virtual engine::SpriteName GetSprite() const;

    // The cells to fill; the cooking stations among them are linked to this dispenser.
    void FillCelllist();
    void ResetObjectAtTheEnd();
    std::vector<engine::Ref<engine::Object>> CreateTheItemInSuitableCell();
    bool NoMultiplierForUpgradeMenu() const { return noMultiplerInUpgradeMenu; }
    const std::vector<engine::Ref<DragAndDropCell>>& CellList() const { return cellList; }
    bool TapLock() const { return tapLock; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine CheckDragBeforeTap();
    // The map's upgrade level under a name; 0 when absent.
    static int UpgradeLevelOf(const std::string& key);

    engine::Ref<engine::Image> imageVisualOfTheCell;
    bool tapLock = false;
    std::vector<engine::Ref<DragAndDropCell>> cellList;

private:
    bool IsSuitable(DragAndDropCell& cell) const;
    void FillCell(DragAndDropCell& cell, std::vector<engine::Ref<engine::Object>>& created);
};

}  // namespace kitchen
