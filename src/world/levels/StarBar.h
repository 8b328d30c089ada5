#pragma once
// A bar that fills with the stars earned over all maps.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace world {

// Fills the filled image on its object to the share of the 120 stars the player holds.
class StarBar : public engine::Component {
public:
    static constexpr float kStarsInFullBar = 120.0f;

    static void Describe(engine::Fields<StarBar>& fields);

    void SetStarRatio(int numberOfStars);
};

}  // namespace world
