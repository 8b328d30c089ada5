#pragma once
// A graphic that can draw on a sorting layer of its own instead of in its canvas's place.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// With a `sortingLayerName`, draws among the canvases at that layer and `sortingOrder`, after the
// canvases of the same place: a trail or an aiming line stays over (or under) whole canvases. It
// keeps the alpha groups above it but not its parents' masks. With no name it draws in scene order
// like any graphic.
class LayeredGraphic : public Graphic {
public:
    std::string sortingLayerName;
    int sortingOrder = 0;

    LayeredGraphic();
    ~LayeredGraphic() override;
    LayeredGraphic(const LayeredGraphic&) = delete;
    LayeredGraphic& operator=(const LayeredGraphic&) = delete;

    static void Describe(Fields<LayeredGraphic>& fields) {
        fields.Inherit<Graphic>();
        fields("sortingLayerName", &LayeredGraphic::sortingLayerName)("sortingOrder", &LayeredGraphic::sortingOrder);
    }

    bool DrawsApart() const override { return !sortingLayerName.empty(); }
    int SortingLayer() const { return SortingLayers::IndexOf(sortingLayerName); }
    // Every one that exists, in the order they were made, for the renderer to pick from.
    static const std::vector<LayeredGraphic*>& All();
};

}  // namespace engine
