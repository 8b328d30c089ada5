#pragma once
// Where the menu canvas and the canvas of flying items are, for everyone who needs them.

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace shell {

// Marks the canvas on which items are drawn while they fly to a seat or to the bin.
class CanvasFinder : public engine::Component {
public:
    static void Describe(engine::Fields<CanvasFinder>&) {}
};

// Marks the content object of a scroll view for its scroll controller.
class ContentPanel : public engine::Component {
public:
    static void Describe(engine::Fields<ContentPanel>&) {}
};

// Sits under the menu canvas and publishes it, and the canvas of the CanvasFinder below it.
class CanvasInfo : public engine::Component {
public:
    static inline engine::Ref<engine::Canvas> canvas;
    static inline engine::Ref<engine::Canvas> canvasForDraggedObject;

    engine::Ref<CanvasFinder> canvasFinder;

    static void Describe(engine::Fields<CanvasInfo>&) {}

protected:
    void Awake() override;
};

}  // namespace shell
