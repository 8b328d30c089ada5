#pragma once
// Fits the interior menu to the screen's shape.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace world {

// At start, scales and lifts its object by the main camera's aspect ratio.
class InteriorMenuScale : public engine::Component {
public:
    struct Fit {
        glm::vec3 scale;
        glm::vec2 position;
    };

    static void Describe(engine::Fields<InteriorMenuScale>&) {}

    // The fit for a width-over-height ratio: wide screens take more of the menu.
    static Fit FitFor(float aspectRatio);

protected:
    void Start() override;
};

}  // namespace world
