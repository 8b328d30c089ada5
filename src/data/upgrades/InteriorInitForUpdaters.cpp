/*
 * Walks the saved progress map by map and fills in interior levels in the upgrade record. The
 * map's design table supplies the keys, and StartLevel supplies the one level that its missing
 * entries share. A map without a saved record or without a table is skipped.
 */
#include "InteriorInitForUpdaters.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "InteriorTypeMap.h"
#include "UpgradeLevels.h"
#include "data/EnumName.h"
#include "data/bundles/ParsedAssets.h"
#include "data/save/SaveManager.h"

namespace data {

int InteriorInitForUpdaters::StartLevel(int completedLevels) {
    // The constant is a double, so the division keeps its fraction until trunc: 14 completed
    // levels give 0 + 1 = 1, 15 give 2, and 200 give 14, which the clamp brings down to 4.
    const int level = static_cast<int>(std::trunc(completedLevels / kLevelsPerInteriorLevel)) + 1;
    return std::clamp(level, UpgradeLevels::kLowestLevel, UpgradeLevels::kTopLevel);
}

void InteriorInitForUpdaters::Update() {
    const auto progress = SaveManager::GetProgressInfo();
    if (!progress) return;
    const auto& completed = progress->CompletedLevelCounts;
    for (size_t index = 0; index < completed.size(); ++index) {
        // Map numbers start at 1, so index 0 is "Map01".
        const int mapID = static_cast<int>(index) + 1;
        const std::string mapKey = fmt::format("Map{:02}", mapID);
        auto upgradeInfo = SaveManager::GetMapUpgradeInfo(mapKey);
        if (!upgradeInfo) continue;
        // The design table itself, never a downloaded one: old saves predate the bundles.
        const auto interiors =
            ParsedAssets::FromResources<InteriorTypeMap>(fmt::format("Data/Map{:02}/InteriorTypeMap", mapID));
        if (!interiors) continue;
        const int level = StartLevel(completed[index]);
        for (const auto& entry : interiors->interiorTypeEntries)
            upgradeInfo->UpgradeValues.Add(EnumName(entry.interiorItemType), level);
        SaveManager::SaveMapUpgradeInfo(mapKey, upgradeInfo);
    }
}

}  // namespace data
