/*
 * Narrows the plate holder to wraps not yet rolled; the base check runs first, as it ensures the
 * root searched afterwards exists.
 */
#include "RollablePlateLockCell.h"

#include "RollablePlateCell.h"
#include "kitchen/core/DragAndDropItem.h"

namespace kitchen {

ENGINE_TYPE(RollablePlateLockCell);

bool RollablePlateLockCell::CanAcceptItem(DragAndDropItem* draggedItem) {
    if (!PlateLockCell::CanAcceptItem(draggedItem)) return false;
    auto* wrap = draggedItem->RootTransform()->FindInChildren<RollablePlateCell>();
    return wrap && !wrap->Rolled();
}

}  // namespace kitchen
