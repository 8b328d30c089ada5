/*
 * Finds a cell's root and hit image on waking and switches the image's hits on request.
 */
#include "Cell.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace kitchen {

ENGINE_TYPE(Cell);

void Cell::Describe(engine::Fields<Cell>& fields) {
    fields("slotType", &Cell::slotType);
}

void Cell::Awake() {
    rootTransform = GetObject().Parent();
    imageOfTheCell = GetObject().Get<engine::Image>();
    if (!imageOfTheCell) {
        engine::Log::Error("Cell: No image found on cell {}", GetObject().Path());
        return;
    }
    // An image set up without hits locks the cell, so MakeRaycast(true) does not make it tappable
    // while the lock holds.
    raycastLock = !imageOfTheCell->raycastTarget;
}

void Cell::MakeRaycast(bool condition) {
    if (raycastLock || !imageOfTheCell) return;
    imageOfTheCell->raycastTarget = condition;
}

}  // namespace kitchen
