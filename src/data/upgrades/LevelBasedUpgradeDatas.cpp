/*
 * Adds up the interior bonuses of the current map into three totals. The upgrade record is
 * searched by the enum name of a row, and the same name then decides which total the bonus joins.
 */
#include "LevelBasedUpgradeDatas.h"

#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"

namespace data {

void LevelBasedUpgradeDatas::UpgradeDatas() {
    // Zeroed before the early return, so a map without data yields no bonus instead of the last
    // map's.
    customerWaitingTimeUpg = 0;
    levelTimeUpg = 0;
    tipAmountUpg = 0;
    const auto* common = CommonDataManager::Instance ? CommonDataManager::Instance.Get() : nullptr;
    const auto* map = common ? common->dataManager.get() : nullptr;
    if (!map || !map->interiorInfoList || !map->upgradeInfo) return;
    for (const auto& row : map->interiorInfoList->InteriorInfos) {
        const std::string name = EnumName(row.ItemType);
        const int* level = map->upgradeInfo->UpgradeValues.Find(name);
        if (!level || *level <= 0 || *level > static_cast<int>(row.FirstDetail.size())) continue;
        // Levels count from 1: with bonuses 5, 10, 15, level 2 reads index 1 and adds 10.
        const int bonus = row.FirstDetail[static_cast<size_t>(*level - 1)];
        if (name.find("CustomerTime") != std::string::npos)
            customerWaitingTimeUpg += bonus;
        else if (name.find("LevelTime") != std::string::npos)
            levelTimeUpg += bonus;
        else if (name.find("TipAmount") != std::string::npos)
            tipAmountUpg += bonus;
    }
}

}  // namespace data
