#pragma once
// A canvas: the root of drawn interface, scaled so that its 1920x1080 design fits any window.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/SortingLayers.h"

namespace engine {

// Makes its object's rectangle the window in canvas units: the design resolution scaled to fit,
// extended on the longer side, so anchored children reach the window's edges. Canvases draw by
// sorting layer (see SortingLayers), then `sortingOrder`, then scene order. A nested canvas draws
// in its parent's place, unless it has `overrideSorting`: then it draws (and takes pointers) in a
// turn of its own, as a root canvas does, with the fade of the alpha groups above it.
class Canvas : public Component {
public:
    glm::vec2 referenceSize{1920, 1080};
    std::string sortingLayerName{SortingLayers::kDefault};
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    static void Describe(Fields<Canvas>& fields) {
        fields("referenceSize", &Canvas::referenceSize)("sortingLayerName", &Canvas::sortingLayerName);
        fields("sortingOrder", &Canvas::sortingOrder)("overrideSorting", &Canvas::overrideSorting);
    }

    int SortingLayer() const { return SortingLayers::IndexOf(sortingLayerName); }
    // Whether an object met while walking a canvas's tree is a nested canvas that draws in its own
    // turn, which the walk leaves out.
    static bool OwnTurn(const Object& object);
    // The outermost enabled canvas at or above an object, where it draws unless in a turn of its own.
    static const Canvas* Outermost(const Object& object);

    // Sizes a root canvas to the window (see Screen); nested canvases keep their own placement.
    void FitToScreen();
    // All enabled canvases of the loaded scenes, in drawing order.
    static std::vector<Canvas*> InDrawingOrder();

protected:
    void OnEnable() override;
};

}  // namespace engine
