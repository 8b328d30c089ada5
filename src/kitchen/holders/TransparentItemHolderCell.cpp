/*
 * Undoes the raycasts that the inherited flush may switch on.
 */
#include "TransparentItemHolderCell.h"

namespace kitchen {

ENGINE_TYPE(TransparentItemHolderCell);

void TransparentItemHolderCell::Flushed() {
    ItemHolderCell::Flushed();
    MakeRaycast(false);
}

}  // namespace kitchen
