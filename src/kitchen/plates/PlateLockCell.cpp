/*
 * Keeps a plate locked in its holder until it is full. Placing one subscribes to its
 * OnAllItemsPlaced, that event unlocks the dish, and Flushed ends the subscription and forgets the
 * plate.
 */
#include "PlateLockCell.h"

#include "PlateCell.h"
#include "kitchen/core/DragAndDropItem.h"

namespace kitchen {

ENGINE_TYPE(PlateLockCell);

bool PlateLockCell::CanAcceptItem(DragAndDropItem* draggedItem) {
    return ItemHolderCell::CanAcceptItem(draggedItem) && draggedItem->RootTransform() &&
           draggedItem->RootTransform()->FindInChildren<PlateCell>();
}

bool PlateLockCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    if (!CanAcceptItem(draggedItem)) return false;
    engine::Ref<DragAndDropItem> placed(draggedItem);
    if (!LockCell::PlaceItemForCells(draggedItem)) return false;
    // The item may be gone once the base has placed it. The placement still counts, but there is
    // no plate to listen to.
    if (!placed || !placed->RootTransform()) return true;
    plateCell = placed->RootTransform()->FindInChildren<PlateCell>();
    if (plateCell) plateCell->OnAllItemsPlaced.AddListener(this, &PlateLockCell::CheckToUnlock);
    return true;
}

void PlateLockCell::CheckToUnlock() {
    PlateCell* plate = plateCell.Get();
    if (!plate) return;
    UnlockItem(DragAndDropItem::GetMainItem(plate->RootTransform()));
    // Unsubscribed after the first unlock, so a later completion of the same plate does not unlock
    // it again.
    plate->OnAllItemsPlaced.RemoveListener(this, &PlateLockCell::CheckToUnlock);
}

void PlateLockCell::Flushed() {
    ItemHolderCell::Flushed();
    // A plate that left before it was complete must not unlock itself through this holder later.
    if (plateCell) plateCell->OnAllItemsPlaced.RemoveListener(this, &PlateLockCell::CheckToUnlock);
    plateCell.Reset();
}

}  // namespace kitchen
