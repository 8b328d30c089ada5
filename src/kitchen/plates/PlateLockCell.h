#pragma once
// A plate holder that frees its dish once every location is filled.

#include "kitchen/holders/LockCell.h"

namespace kitchen {

class PlateCell;

// Holds one plate locked and listens for its last location to fill.
class PlateLockCell : public LockCell {
public:
    static void Describe(engine::Fields<PlateLockCell>& fields) { fields.Inherit<LockCell>(); }

    bool PlaceItemForCells(DragAndDropItem* draggedItem) override;
    bool CanAcceptItem(DragAndDropItem* draggedItem) override;
    void Flushed() override;
    virtual void CheckToUnlock();

    PlateCell* HeldPlate() const { return plateCell.Get(); }

protected:
    engine::Ref<PlateCell> plateCell;
};

}  // namespace kitchen
