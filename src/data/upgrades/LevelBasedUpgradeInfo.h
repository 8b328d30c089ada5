#pragma once
// The levels from which food items come into play and slot upgrades are offered on a map.

#include <vector>

#include "data/tables/FoodTypeData.h"
#include "kitchen/SlotType.h"

namespace data {

using kitchen::SlotType;

struct LevelBasedInfoItem {
    FoodTypeData ItemType;
    int itemValue = 0;  // the 1-based level that brings the item; negative: never
    bool TutorialDisabled = false;

    static void Describe(engine::Fields<LevelBasedInfoItem>& fields) {
        fields("ItemType", &LevelBasedInfoItem::ItemType)("itemValue", &LevelBasedInfoItem::itemValue)(
            "TutorialDisabled", &LevelBasedInfoItem::TutorialDisabled);
    }
};

// The design table "LevelBasedUpgradables" of a map.
struct LevelBasedUpgradeInfo {
    std::vector<LevelBasedInfoItem> LevelBasedItems;

    void Clone(const LevelBasedUpgradeInfo& cloneFrom) { LevelBasedItems = cloneFrom.LevelBasedItems; }

    static void Describe(engine::Fields<LevelBasedUpgradeInfo>& fields) {
        fields("LevelBasedItems", &LevelBasedUpgradeInfo::LevelBasedItems);
    }
};

struct SlotLevelBasedUpgradeInfoItem {
    SlotType LevelBasedItemName = SlotType::None;
    int itemValue = 0;  // the level from which the slot's upgrades are offered

    static void Describe(engine::Fields<SlotLevelBasedUpgradeInfoItem>& fields) {
        fields("LevelBasedItemName", &SlotLevelBasedUpgradeInfoItem::LevelBasedItemName)(
            "itemValue", &SlotLevelBasedUpgradeInfoItem::itemValue);
    }
};

// The design table "SlotLevelBasedUpgradables" of a map.
struct SlotLevelBasedUpgradeInfo {
    std::vector<SlotLevelBasedUpgradeInfoItem> LevelBasedItems;

    void Clone(const SlotLevelBasedUpgradeInfo& cloneFrom) { LevelBasedItems = cloneFrom.LevelBasedItems; }

    static void Describe(engine::Fields<SlotLevelBasedUpgradeInfo>& fields) {
        fields("LevelBasedItems", &SlotLevelBasedUpgradeInfo::LevelBasedItems);
    }
};

}  // namespace data
