#pragma once
// Markers and holders that let components find the menu canvas and the objects they work on.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Canvas;
}

namespace shell {

// Marks the canvas on which items that fly across the screen are drawn.
class CanvasFinder : public engine::Component {
public:
    static void Describe(engine::Fields<CanvasFinder>&) {}
};

// Marks the scrolled content of a scroll view, for the scroll controller.
class ContentPanel : public engine::Component {
public:
    static void Describe(engine::Fields<ContentPanel>&) {}
};

// Sits under the menu canvas and makes it, and the canvas for flying items, known to all.
class CanvasInfo : public engine::Component {
public:
    static void Describe(engine::Fields<CanvasInfo>&) {}

    static engine::Canvas* Canvas() { return canvas.Get(); }
    static engine::Canvas* CanvasForDraggedObject() { return canvasForDraggedObject.Get(); }

protected:
    void Awake() override;

private:
    static inline engine::Ref<engine::Canvas> canvas;
    static inline engine::Ref<engine::Canvas> canvasForDraggedObject;
    engine::Ref<CanvasFinder> canvasFinder;
};

}  // namespace shell
