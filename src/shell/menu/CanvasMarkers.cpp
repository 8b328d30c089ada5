/*
 * On waking, stores the canvas above and the one beside the CanvasFinder below in statics, so the
 * last CanvasInfo to wake decides both.
 */
#include "CanvasMarkers.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace shell {

ENGINE_TYPE(CanvasFinder);
ENGINE_TYPE(ContentPanel);
ENGINE_TYPE(CanvasInfo);

void CanvasInfo::Awake() {
    canvas = GetObject().FindInParents<engine::Canvas>();
    canvasFinder = GetObject().FindInChildren<CanvasFinder>(true);
    canvasForDraggedObject = canvasFinder ? canvasFinder->GetObject().Get<engine::Canvas>() : nullptr;
}

}  // namespace shell
