#pragma once
// The pictures of upgradable things at their current level, from the map's templates.

#include "data/tables/FoodTypeData.h"
#include "data/upgrades/InteriorInfo.h"
#include "engine/core/Fields.h"
#include "kitchen/SlotType.h"

namespace world {

// Loads the template "{name} {level}" of the current map and takes its picture.
class UpgradeImageController {
public:
    // The picture of a food item: its template's main item, or the item's upgrade image.
    static engine::SpriteName UpgradeSpriteGetter(const data::FoodTypeData& food);
    static engine::SpriteName UpgradeSpriteGetter(kitchen::SlotType slot, bool& noMultiplierNeeded);
    // The picture of an interior object's template at its level, from the interior templates.
    static engine::SpriteName UpgradeSpriteGetter(data::InteriorItemType interior);
    // The picture of an interior object's template at a given level; none when it is missing.
    static engine::SpriteName InteriorSprite(const std::string& interiorName, int level);
};

}  // namespace world
