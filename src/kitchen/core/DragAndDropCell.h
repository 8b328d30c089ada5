#pragma once
// The base of every kitchen cell that receives items: stations, holders, plates, seats and the bin.

#include <vector>

#include "Cell.h"
#include "ITutorialize.h"
#include "engine/core/SceneEvent.h"

namespace world {
class SlotUpgrader;
}

namespace kitchen {

class DragAndDropItem;

// A cell of the tap protocol. An item lies in the cell when its root object is a child of the
// cell's root; an offer (OnDrop) tests CanDrop, places the picked item and reports the tap. The
// cell's target groups name where a tap on its item sends it, in order.
class DragAndDropCell : public Cell, public ITutorialize {
public:
    // Whether items may be taken from the cell, put into it, or both, and whether the cell gets
    // a fresh copy after each item sent from it.
    enum class CellType { DropOnly, DragOnly, UnlimitedSource, DragAndDrop };

    static void Describe(engine::Fields<DragAndDropCell>& fields);

    // Offers the picked item to this cell.
    void OnDrop();
    // Scene-wired pointer notices for the hover highlight.
    void OnPointerEnter();
    void OnPointerExit();

    virtual bool CanDrop(DragAndDropItem* draggedItem);
    // Places the item under the cell's root; false when the cell already holds one.
    virtual bool PlaceItemForCells(DragAndDropItem* draggedItem);
    // Moves an item's root under a parent, fitted to the parent's rectangle.
    virtual void ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform);
    virtual void OnPointerEnterScaleJobs();
    virtual void OnPointerExitJobs();
    // Called on the cell an item is picked from.
    virtual void OnItemPicked();
    // Called on the cell an item was sent away from, and at every game start and restart.
    virtual void Flushed();
    void StartOrEndTutorial(data::FoodTypeData foodType, SlotType slotType, bool condition) override;

    const std::vector<engine::Ref<world::SlotUpgrader>>& InitialTargetCell() const { return initialTargetCell; }
    bool HasTargetGroups() const { return !initialTargetCell.empty(); }
    void SetPlaceItemEnabled(bool bol) { PlaceItemEnabled = bol; }

    CellType cellType = CellType::DropOnly;
    bool PlaceItemEnabled = true;
    bool isUneffectedByTutorialRaycast = false;
    engine::SceneEvent OnItemDropped;
    std::vector<engine::Ref<world::SlotUpgrader>> initialTargetCell;
    engine::Ref<DragAndDropItem> scaledItem;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The item lying first in the cell: the main item of its root, if any.
    DragAndDropItem* MainItem() const;
    // Whether any active item lies anywhere under the cell's root.
    bool HoldsActiveItem() const;

private:
    void OnPointerEnterJobs();
};

}  // namespace kitchen

ENGINE_ENUM(kitchen::DragAndDropCell::CellType, "DropOnly", "DragOnly", "UnlimitedSource", "DragAndDrop");
