/*
 * Completes a map's upgrade record from the map's design tables. New starts from an empty record
 * and From starts from a copy, so the record passed in stays unchanged; both then go through
 * FillUpgradeValues. A table that fails to load is skipped and the others still apply.
 */
#include "UpgradeLevels.h"

#include <algorithm>

#include "SlotUpgradeStartMap.h"
#include "data/EnumName.h"
#include "data/maps/DataManager.h"
#include "data/tables/FoodTypeMap.h"
#include "data/tables/SlotTypeMap.h"
#include "data/upgrades/InteriorTypeMap.h"

namespace data {

namespace {

void AddMissing(UpgradeInfo& upgradeInfo, const std::string& key, int level) {
    upgradeInfo.UpgradeValues.Add(key, level);
}

}  // namespace

UpgradeInfo UpgradeLevels::New(int mapID, int upgradeLevel) {
    UpgradeInfo made;
    FillUpgradeValues(made, mapID, upgradeLevel);
    return made;
}

UpgradeInfo UpgradeLevels::From(int mapID, const UpgradeInfo& cloneFrom) {
    UpgradeInfo made = cloneFrom;
    FillUpgradeValues(made, mapID, kLowestLevel);
    return made;
}

void UpgradeLevels::FillUpgradeValues(UpgradeInfo& upgradeInfo, int mapID, int upgradeLevel) {
    const int level = std::clamp(upgradeLevel, kLowestLevel, kTopLevel);
    if (const auto foods = DataManager::LoadData<FoodTypeMap>(mapID, "FoodTypeMap"))
        for (const auto& entry : foods->foodTypeEntries) AddMissing(upgradeInfo, entry.foodData.ToString(), level);
    if (const auto slots = DataManager::LoadData<SlotTypeMap>(mapID, "SlotTypeMap"))
        for (const auto& entry : slots->slotTypeEntries) AddMissing(upgradeInfo, EnumName(entry.slotType), level);
    if (const auto interiors = DataManager::LoadData<InteriorTypeMap>(mapID, "InteriorTypeMap"))
        for (const auto& entry : interiors->interiorTypeEntries)
            AddMissing(upgradeInfo, EnumName(entry.interiorItemType), level);
    // Start levels come last because they only raise keys that are already in the record,
    // including the ones just added.
    const auto starts = DataManager::LoadData<SlotUpgradeStartMap>(mapID, "SlotUpgradeStartMap");
    if (!starts) return;
    for (const auto& entry : starts->slotUpgradeEntries) {
        int* current = upgradeInfo.UpgradeValues.Find(EnumName(entry.slotType));
        // With a start level of 3, a slot at 1 rises to 3 and a slot at 4 stays at 4. The start
        // level itself is not clamped to kTopLevel.
        if (current) *current = std::max(*current, entry.slotStartId);
    }
}

}  // namespace data
