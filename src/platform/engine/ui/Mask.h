#pragma once
// Clips what is drawn below an object to a shape: a round avatar, a pill-shaped slot.

#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class MaskShape { Ellipse, Rectangle };

// This object's graphics and everything below it draw only inside its ellipse or (possibly turned)
// rectangle. The triangles themselves are cut to the shape, so masks nest and need no stencil; the
// price is that shapes are convex and their edge is not smoothed. `showGraphic` off hides the
// object's own graphics, leaving only the cut.
class Mask : public Component {
public:
    MaskShape shape = MaskShape::Ellipse;
    bool showGraphic = true;
    int segments = 48;  // points around an ellipse

    static void Describe(Fields<Mask>& fields) {
        fields("shape", &Mask::shape)("showGraphic", &Mask::showGraphic)("segments", &Mask::segments);
    }

    // The shape in canvas units.
    std::vector<glm::vec2> Shape() const;
};

}  // namespace engine

ENGINE_ENUM(engine::MaskShape, "ellipse", "rectangle");
