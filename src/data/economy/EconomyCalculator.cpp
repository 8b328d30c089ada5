/*
 * Adds up upgrade prices per level and writes them to two panels. Awake creates a private data
 * manager and fills the drop-down; Start then shows map 1 and the total over all maps. Each sum
 * goes through CalculateTotalPrices, which loads the map into that one data manager, sums its
 * tables and redraws the panel of the current map. Whoever walks over several maps must therefore
 * load the chosen one again afterwards.
 */
#include "EconomyCalculator.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/maps/DataManager.h"
#include "data/save/MapId.h"
#include "data/tables/FoodTypeMap.h"
#include "data/tables/ItemInfo.h"
#include "data/tables/SlotInfo.h"
#include "engine/ui/Dropdown.h"
#include "world/upgrades/UpgradePricesParent.h"

namespace data {

ENGINE_TYPE(EconomyCalculator);

namespace {

// The upgrade to level j + 2 is priced at index j + 1; a longer list has no level of its own.
size_t CountedLevels(const std::vector<int>& prices) {
    // Four prices give three upgrades and six also give three. The empty case is tested first
    // because size() - 1 would wrap around to a huge number.
    return std::min(!prices.empty() ? prices.size() - 1 : 0, static_cast<size_t>(EconomyCalculator::kUpgradeLevels));
}

// A diamond list shorter than the coin list counts as 0 for the levels it lacks.
int PriceAt(const std::vector<int>& prices, size_t index) {
    return index < prices.size() ? prices[index] : 0;
}

// Two missing details both read as 0 and so compare as equal, which SumTables takes as no change.
int DetailAt(const std::vector<int>& details, size_t index) {
    return index < details.size() ? details[index] : 0;
}

bool HasTables(int mapID) {
    // This one table stands for the whole set; DataManager::SetTheData uses the same test to
    // decide whether to load a map.
    return DataManager::LoadData<FoodTypeMap>(mapID, "FoodTypeMap") != nullptr;
}

}  // namespace

void EconomyCalculator::Describe(engine::Fields<EconomyCalculator>& fields) {
    fields("mapSelectionDropdown", &EconomyCalculator::mapSelectionDropdown)("mapID", &EconomyCalculator::mapID)(
        "currentUpgradePricesParent", &EconomyCalculator::currentUpgradePricesParent)(
        "totalUpgradePricesParent", &EconomyCalculator::totalUpgradePricesParent);
    fields.Call("ChangeMapID", &EconomyCalculator::ChangeMapID);
}

// Defined here, where DataManager is a complete type: the header only declares it, and the
// unique_ptr needs the full type to destroy it.
EconomyCalculator::EconomyCalculator() = default;
EconomyCalculator::~EconomyCalculator() = default;

EconomyCalculator::Sums EconomyCalculator::SumTables(const ItemInfoList* items, const SlotInfoList* slots) {
    Sums sums;
    if (items) {
        for (const ItemInfo& row : items->ItemInfos) {
            // The coin list sets the number of levels, so diamond prices beyond its end are not
            // counted.
            for (size_t j = 0; j < CountedLevels(row.PriceInCoins); ++j) {
                sums.coins[j] += PriceAt(row.PriceInCoins, j + 1);
                sums.diamonds[j] += PriceAt(row.PriceInDiamonds, j + 1);
            }
        }
    }
    if (slots) {
        for (const SlotInfo& row : slots->SlotInfos) {
            for (size_t k = 0; k < CountedLevels(row.PriceInCoins); ++k) {
                // With first details 1, 1, 2, second details 5, 5, 5 and coin prices 0, 100, 200,
                // the step at k = 0 changes nothing and its 100 is skipped, while the step at k =
                // 1 adds 200 to coins[1].
                const bool changesNothing = DetailAt(row.FirstDetail, k + 1) == DetailAt(row.FirstDetail, k) &&
                                            DetailAt(row.SecondDetail, k + 1) == DetailAt(row.SecondDetail, k);
                if (changesNothing) continue;
                sums.coins[k] += PriceAt(row.PriceInCoins, k + 1);
                sums.diamonds[k] += PriceAt(row.PriceInDiamonds, k + 1);
            }
        }
    }
    return sums;
}

void EconomyCalculator::Awake() {
    // Created before the drop-down is checked, because Start needs it even when there is no
    // drop-down.
    dataManager = std::make_unique<DataManager>();
    auto* dropdown = mapSelectionDropdown.Get();
    if (!dropdown) return;
    dropdown->onValueChanged.AddListener(this, &EconomyCalculator::ChangeMapID);
    dropdown->options.clear();
    // The order of the options is what ChangeMapID relies on: option 0 must be map 1.
    for (int map = 1; map <= MapId::kTotalMapCount; ++map) dropdown->options.push_back(MapId::Text(map));
}

void EconomyCalculator::Start() {
    ChangeMapID(0);
    LevelSums coins{}, diamonds{};
    CalculateGrandTotal(coins, diamonds);
    int achievementCoins = 0, achievementDiamonds = 0;
    CalculateGrandTotalAchievementPrices(achievementCoins, achievementDiamonds);
    ShowSums(totalUpgradePricesParent.Get(), coins, diamonds, -achievementCoins, -achievementDiamonds);
}

void EconomyCalculator::ChangeMapID(int dropdownIndex) {
    mapID = dropdownIndex + 1;
    dataManager->SetTheData(mapID);
    CalculateTotalPrices(mapID);
}

void EconomyCalculator::CalculateTotalPrices(int map) {
    LevelSums coins{}, diamonds{};
    CalculateTotalPrices(map, coins, diamonds);
}

void EconomyCalculator::CalculateTotalPrices(int map, LevelSums& totalUpgradeInCoins,
                                             LevelSums& totalUpgradeInDiamonds) {
    // This does more than load: for a map with tables it also writes the upgrade record to the
    // save.
    dataManager->SetTheData(map);
    // A map whose tables are not in this build keeps the last map's in the data manager.
    const Sums sums = HasTables(map) ? SumTables(dataManager->ItemInfoList() ? &*dataManager->ItemInfoList() : nullptr,
                                                 dataManager->SlotInfoList() ? &*dataManager->SlotInfoList() : nullptr)
                                     : Sums{};
    // The caller's arrays are overwritten, not added to.
    totalUpgradeInCoins = sums.coins;
    totalUpgradeInDiamonds = sums.diamonds;
    int achievementCoins = 0, achievementDiamonds = 0;
    GetAchievementPrices(map, achievementCoins, achievementDiamonds);
    ShowSums(currentUpgradePricesParent.Get(), sums.coins, sums.diamonds, achievementCoins, achievementDiamonds);
}

void EconomyCalculator::CalculateGrandTotal(LevelSums& grandTotalUpgradeInCoins,
                                            LevelSums& grandTotalUpgradeInDiamonds) {
    const int chosen = mapID;
    grandTotalUpgradeInCoins = {};
    grandTotalUpgradeInDiamonds = {};
    // Each pass redraws the panel of the current map. Counting down makes map 1 the last one
    // drawn, which is the map Start has chosen.
    for (int map = MapId::kTotalMapCount; map >= 1; --map) {
        LevelSums coins{}, diamonds{};
        CalculateTotalPrices(map, coins, diamonds);
        for (int level = 0; level < kUpgradeLevels; ++level) {
            grandTotalUpgradeInCoins[level] += coins[level];
            grandTotalUpgradeInDiamonds[level] += diamonds[level];
        }
    }
    mapID = chosen;
    // The passes left another map's data in the data manager, so the chosen map is loaded again.
    dataManager->SetTheData(mapID);
}

void EconomyCalculator::GetAchievementPrices(int, int& achievementTotalInCoins, int& achievementTotalInDiamonds) {
    achievementTotalInCoins = 0;
    achievementTotalInDiamonds = 0;
}

void EconomyCalculator::CalculateGrandTotalAchievementPrices(int& achievementGrandTotalInCoins,
                                                             int& achievementGrandTotalInDiamonds) {
    achievementGrandTotalInCoins = 0;
    achievementGrandTotalInDiamonds = 0;
}

void EconomyCalculator::ShowSums(world::UpgradePricesParent* panel, const LevelSums& coins, const LevelSums& diamonds,
                                 int achievementCoins, int achievementDiamonds) {
    // Without a panel only the display is skipped; the callers still get their sums.
    if (!panel) return;
    int totalCoins = 0, totalDiamonds = 0;
    for (int level = 0; level < kUpgradeLevels; ++level) {
        panel->ChangeUpgradePrice(level, coins[level], diamonds[level]);
        totalCoins += coins[level];
        totalDiamonds += diamonds[level];
    }
    // Level sums of 100, 200 and 300 fill rows 0 to 2 and give 600 in row 3. Achievements go to
    // row 4 and are not part of that total.
    panel->ChangeUpgradePrice(kTotalRow, totalCoins, totalDiamonds);
    panel->ChangeUpgradePrice(kAchievementRow, achievementCoins, achievementDiamonds);
}

}  // namespace data
