#pragma once
// The picture of an upgradable kitchen object, which shows the object's current level.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}

namespace world {

// Marks the image that an upgradable station changes when its level changes.
class UpgradableImage : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradableImage>&) {}

    engine::Image* Image() const;
};

}  // namespace world
