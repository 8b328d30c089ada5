#pragma once
// A remote change of one map's economy: new requirement values and multipliers of its upgrade
// prices.

#include "MapRequirementsInfo.h"

namespace data {

struct MapEconomyModifier {
    // Multipliers of the map's item, slot and interior upgrade prices.
    struct UpgradePriceModifier {
        float itemPriceMultiplier = 1.0f;
        float slotPriceMultiplier = 1.0f;
        float interiorPriceMultiplier = 1.0f;

        static void Describe(engine::Fields<UpgradePriceModifier>& fields) {
            fields("itemPriceMultiplier", &UpgradePriceModifier::itemPriceMultiplier)(
                "slotPriceMultiplier", &UpgradePriceModifier::slotPriceMultiplier)(
                "interiorPriceMultiplier", &UpgradePriceModifier::interiorPriceMultiplier);
        }
    };

    int mapID = 0;
    MapRequirements mapRequirements;
    UpgradePriceModifier upgradePriceModifier;

    static void Describe(engine::Fields<MapEconomyModifier>& fields) {
        fields("mapID", &MapEconomyModifier::mapID)("mapRequirements", &MapEconomyModifier::mapRequirements)(
            "upgradePriceModifier", &MapEconomyModifier::upgradePriceModifier);
    }
};

}  // namespace data
