#pragma once
// A dark overlay with a hole over one object, to point the player at it.

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

// Covers its rectangle in its colour except for a hole around `target` (its bounds, grown by
// `padding`), an ellipse or a rectangle. Pointers pass through the hole to what is under it.
class CutOut : public Graphic {
public:
    Ref<Object> target;
    MaskShape shape = MaskShape::Ellipse;
    float padding = 20;
    int segments = 48;

    CutOut() { color = Color{0.08f, 0.04f, 0.06f, 0.72f}; }

    static void Describe(Fields<CutOut>& fields) {
        fields.Inherit<Graphic>();
        fields("target", &CutOut::target)("shape", &CutOut::shape)("padding", &CutOut::padding);
        fields("segments", &CutOut::segments);
        fields.Call("SetTarget", &CutOut::SetTarget);
    }

    void SetTarget(Object* object) { target = Ref<Object>(object); }
    void Populate(DrawList& list, float alpha) override;
    bool Hit(glm::vec2 canvasPoint) const override;
    // The hole in this object's local units; empty when there is no target.
    Rect Hole() const;
};

}  // namespace engine
