#pragma once
// A wide line through points, coloured along its length.

#include <vector>

#include "ParticleValues.h"
#include "Polyline.h"
#include "engine/ui/LayeredGraphic.h"

namespace engine {

// Draws a line through `points`, in the object's local units unless `worldSpace`, `width` wide,
// tinted by `gradient` from its start (0) to its end (1) and by the graphic's colour. It may draw
// on a sorting layer of its own (LayeredGraphic).
class LineRenderer : public LayeredGraphic {
public:
    std::vector<glm::vec2> points;
    float width = 8;
    Gradient gradient;
    bool roundCaps = true;
    bool worldSpace = false;

    LineRenderer() { raycastTarget = false; }
    static void Describe(Fields<LineRenderer>& fields);

    void Populate(DrawList& list, float alpha) override;
    bool Hit(glm::vec2) const override { return false; }

private:
    std::vector<Polyline::Point> strip_;
    Polyline polyline_;
};

}  // namespace engine
