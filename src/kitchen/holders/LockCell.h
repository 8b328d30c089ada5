#pragma once
// A holder that keeps its item from being tapped until the work on it is done.

#include "ItemHolderCell.h"

namespace kitchen {

// Locks each item it takes; stations and plate holders unlock it when it is ready.
class LockCell : public ItemHolderCell {
public:
    static void Describe(engine::Fields<LockCell>& fields) { fields.Inherit<ItemHolderCell>(); }

    bool PlaceItemForCells(DragAndDropItem* draggedItem) override;
    virtual void LockItem(DragAndDropItem* draggedItem);
    // Frees the item for taps again and tells the tutorial.
    virtual void UnlockItem(DragAndDropItem* draggedItem);
};

}  // namespace kitchen
