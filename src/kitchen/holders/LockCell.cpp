/*
 * Locks an item against taps once the holder has taken it, and leaves a refused item untouched.
 * UnlockItem first lifts the lock, then switches raycasts on, and last reports the item together
 * with this cell.
 */
#include "LockCell.h"

#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/TutorialLink.h"

namespace kitchen {

ENGINE_TYPE(LockCell);

bool LockCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    if (!ItemHolderCell::PlaceItemForCells(draggedItem)) return false;
    LockItem(draggedItem);
    return true;
}

void LockCell::LockItem(DragAndDropItem* draggedItem) {
    if (draggedItem) draggedItem->LockRaycast(false);
}

void LockCell::UnlockItem(DragAndDropItem* draggedItem) {
    if (!draggedItem) return;
    draggedItem->SetRaycastLock(false);
    draggedItem->MakeRaycast(true);
    TutorialLink::Report(tutorial::TutorialEvent::ItemUnlocked, draggedItem->RootTransform(), rootTransform.Get());
}

}  // namespace kitchen
