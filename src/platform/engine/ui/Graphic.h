#pragma once
// The base of everything a canvas draws and hit-tests: images, texts, particles, lines.

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/ui/SortingLayers.h"

namespace engine {

// A drawable component on an object's rectangle. The canvas draws graphics depth-first in sibling
// order; the topmost one whose `raycastTarget` is set takes a pointer over its rectangle.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    static void Describe(Fields<Graphic>& fields) {
        fields("color", &Graphic::color)("raycastTarget", &Graphic::raycastTarget);
    }

    // Adds this graphic's triangles; `alpha` is the product of the alpha groups above it.
    virtual void Populate(DrawList& list, float alpha) = 0;
    // Whether a point in canvas units hits this graphic; the rectangle by default, whatever the alpha.
    virtual bool Hit(glm::vec2 canvasPoint) const;
    // Drawn by the renderer on a sorting layer of its own rather than in its canvas's place.
    virtual bool DrawsApart() const { return false; }
    // The tint with the alpha groups applied, as vertices take it.
    Color32 TintBytes(float alpha) const;
};

}  // namespace engine
