/*
 * Finds the canvas above this object and the marked one below it on waking, and publishes both
 * through statics.
 */
#include "CanvasInfo.h"

namespace shell {

ENGINE_TYPE(CanvasFinder);
ENGINE_TYPE(ContentPanel);
ENGINE_TYPE(CanvasInfo);

void CanvasInfo::Awake() {
    canvas = GetObject().FindInParents<engine::Canvas>();
    canvasFinder = GetObject().FindInChildren<CanvasFinder>(true);
    if (canvasFinder) canvasForDraggedObject = canvasFinder->GetObject().Get<engine::Canvas>();
}

}  // namespace shell
