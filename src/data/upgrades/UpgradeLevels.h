#pragma once
// Fills a map's upgrade record: every food kind, slot kind and interior object of the map's
// name tables gets a level, and slots start no lower than the map's start levels.

#include "data/records/UpgradeInfo.h"

namespace data {

class UpgradeLevels {
public:
    static constexpr int kLowestLevel = 1;
    static constexpr int kTopLevel = 4;

    // A new record with everything at `upgradeLevel` (clamped to 1 to 4).
    static UpgradeInfo New(int mapID, int upgradeLevel);
    // A copy of a saved record, with whatever the map's tables name anew added at level 1.
    static UpgradeInfo From(int mapID, const UpgradeInfo& cloneFrom);
    // Adds the missing keys at `upgradeLevel` and raises slots to their start levels; existing
    // keys keep their levels.
    static void FillUpgradeValues(UpgradeInfo& upgradeInfo, int mapID, int upgradeLevel);
};

}  // namespace data
