#pragma once
// The lowest upgrade level of some kitchen slots on a map.

#include <vector>

#include "kitchen/SlotType.h"

namespace data {

using kitchen::SlotType;

struct SlotUpgradeStartInfo {
    SlotType slotType = SlotType::None;
    int slotStartId = 0;

    static void Describe(engine::Fields<SlotUpgradeStartInfo>& fields) {
        fields("slotType", &SlotUpgradeStartInfo::slotType)("slotStartId", &SlotUpgradeStartInfo::slotStartId);
    }
};

// The design table "SlotUpgradeStartMap" of a map.
struct SlotUpgradeStartMap {
    std::vector<SlotUpgradeStartInfo> slotUpgradeEntries;

    void Clone(const SlotUpgradeStartMap& cloneFrom) { slotUpgradeEntries = cloneFrom.slotUpgradeEntries; }

    static void Describe(engine::Fields<SlotUpgradeStartMap>& fields) {
        fields("slotUpgradeEntries", &SlotUpgradeStartMap::slotUpgradeEntries);
    }
};

}  // namespace data
