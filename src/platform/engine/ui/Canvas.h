#pragma once
// A canvas: the root of drawn interface, scaled so that its 1920x1080 design fits any window.

#include "engine/core/Object.h"

namespace engine {

// Makes its object's rectangle the window in canvas units: the design resolution scaled to fit,
// extended on the longer side, so anchored children reach the window's edges. Canvases draw in
// order of `sortingOrder`, then scene order; a nested canvas draws in its parent's order.
class Canvas : public Component {
public:
    glm::vec2 referenceSize{1920, 1080};
    int sortingOrder = 0;

    static void Describe(Fields<Canvas>& fields) {
        fields("referenceSize", &Canvas::referenceSize)("sortingOrder", &Canvas::sortingOrder);
    }

    // Sizes a root canvas to the window (see Screen); nested canvases keep their own placement.
    void FitToScreen();
    // All enabled canvases of the loaded scenes, in drawing order.
    static std::vector<Canvas*> InDrawingOrder();

protected:
    void OnEnable() override { FitToScreen(); }
};

}  // namespace engine
