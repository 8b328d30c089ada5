/*
 * Holds one map's running counters as plain fields, each with its own default, so a new record
 * needs only the level count. The star histogram is the one field the constructors fill. The
 * description pairs every field with the name it is saved under, and reading looks fields up by
 * that name, so a field absent from a save keeps its constructed value.
 */
#pragma once
// One map's statistics: stars, customers, earnings and what was spent on upgrades.

#include <vector>

#include "engine/core/Fields.h"

namespace data {

struct MapInfo {
    static constexpr int kDefaultLevelCount = 40;

    // Unlike the histogram below, a plain count that starts at 0 whatever level count is passed
    // in.
    int CompletedLevelCount = 0;
    int TotalStarCount = 0;
    // Entry s counts the levels with exactly s stars.
    std::vector<int> StarCountForLevels;
    int TotalServedCustomers = 0;
    int EarnedMoney = 0;
    int SpentCoinsToSlotUpgrade = 0;
    int SpentCoinsToItemUpgrade = 0;
    int SpentCoinsToInteriorUpgrade = 0;
    int SpentDiamondsToSlotUpgrade = 0;
    int SpentDiamondsToItemUpgrade = 0;
    int SpentDiamondsToInteriorUpgrade = 0;
    int UpgradedSlotCount = 0;
    int UpgradedItemCount = 0;
    int UpgradedInteriorCount = 0;

    // Gives the histogram {40, 0, 0, 0}: all 40 levels in the entry for 0 stars, none in those for
    // 1, 2 or 3.
    MapInfo() : MapInfo(kDefaultLevelCount) {}
    // Every level starts with no stars.
    explicit MapInfo(int levelCount) : StarCountForLevels{levelCount, 0, 0, 0} {}

    // Renaming a string here makes older saves lose that value, since elements that match no name
    // are skipped on reading.
    static void Describe(engine::Fields<MapInfo>& fields) {
        fields("CompletedLevelCount", &MapInfo::CompletedLevelCount)("TotalStarCount", &MapInfo::TotalStarCount)(
            "StarCountForLevels", &MapInfo::StarCountForLevels)("TotalServedCustomers", &MapInfo::TotalServedCustomers)(
            "EarnedMoney", &MapInfo::EarnedMoney)("SpentCoinsToSlotUpgrade", &MapInfo::SpentCoinsToSlotUpgrade)(
            "SpentCoinsToItemUpgrade", &MapInfo::SpentCoinsToItemUpgrade)("SpentCoinsToInteriorUpgrade",
                                                                          &MapInfo::SpentCoinsToInteriorUpgrade)(
            "SpentDiamondsToSlotUpgrade", &MapInfo::SpentDiamondsToSlotUpgrade)("SpentDiamondsToItemUpgrade",
                                                                                &MapInfo::SpentDiamondsToItemUpgrade)(
            "SpentDiamondsToInteriorUpgrade", &MapInfo::SpentDiamondsToInteriorUpgrade)(
            "UpgradedSlotCount", &MapInfo::UpgradedSlotCount)("UpgradedItemCount", &MapInfo::UpgradedItemCount)(
            "UpgradedInteriorCount", &MapInfo::UpgradedInteriorCount);
    }
};

}  // namespace data
