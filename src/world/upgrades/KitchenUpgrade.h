#pragma once
// The tabs of the kitchen upgrade menu.

#include "engine/core/Fields.h"

namespace world {

// Slot, Food and Interior are also the names of the menu tutorials of the three upgrade tabs.
enum class KitchenUpgrade { Slot, Food, Interior, Level };

// The tab's name: "Slot", "Food", "Interior" or "Level".
const char* KitchenUpgradeName(KitchenUpgrade tab);

}  // namespace world

ENGINE_ENUM(world::KitchenUpgrade, "Slot", "Food", "Interior", "Level");
