/*
 * Narrows the holder's test for both dropping and placing; null and items of other classes fail
 * the cast.
 */
#include "PrepCondItemHolderCell.h"

#include "kitchen/stations/PreparedItem.h"

namespace kitchen {

ENGINE_TYPE(PrepCondItemHolderCell);

bool PrepCondItemHolderCell::CanAcceptItem(DragAndDropItem* draggedItem) {
    auto* prepared = dynamic_cast<PreparedItem*>(draggedItem);
    return prepared && prepared->isPrepared && ItemHolderCell::CanAcceptItem(draggedItem);
}

}  // namespace kitchen
