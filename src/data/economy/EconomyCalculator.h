#pragma once
// The designer's price sums: what upgrading everything of a map costs, level by level.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
}
namespace world {
class UpgradePricesParent;
}

namespace data {

class DataManager;
struct ItemInfoList;
struct SlotInfoList;

// A component of a scene of its own that no menu opens. It sums the coin and diamond prices of the
// upgrades of the item and slot tables, for the map chosen in its drop-down and for all maps, from
// the same tables the game loads, and shows the sums in two price panels: one row per upgrade
// level (to level 2, 3 and 4), their total, and the achievements row, which has nothing to sum.
// A map without tables in this build counts nothing; a price list longer than the four levels a
// thing has is read no further than the top level.
class EconomyCalculator : public engine::Component {
public:
    static constexpr int kUpgradeLevels = 3;
    static constexpr int kTotalRow = kUpgradeLevels;
    static constexpr int kAchievementRow = kUpgradeLevels + 1;
    using LevelSums = std::array<int, kUpgradeLevels>;

    // The sums of one set of tables: index 0 is the upgrade to level 2.
    struct Sums {
        LevelSums coins{};
        LevelSums diamonds{};
    };

    static void Describe(engine::Fields<EconomyCalculator>& fields);

    // The sums of a map's item and slot tables. Each item's prices after its base level count; a
    // slot level that changes neither its places nor its time is no upgrade and counts nothing.
    static Sums SumTables(const ItemInfoList* items, const SlotInfoList* slots);

    // The drop-down's choice: option 0 is map 1.
    void ChangeMapID(int dropdownIndex);
    // Sums the map and shows it in the panel of the chosen map.
    void CalculateTotalPrices(int mapID);
    void CalculateTotalPrices(int mapID, LevelSums& totalUpgradeInCoins, LevelSums& totalUpgradeInDiamonds);
    // Sums every map, then loads the chosen map again.
    void CalculateGrandTotal(LevelSums& grandTotalUpgradeInCoins, LevelSums& grandTotalUpgradeInDiamonds);
    // Achievements pay no prices: both are 0.
    void GetAchievementPrices(int mapID, int& achievementTotalInCoins, int& achievementTotalInDiamonds);
    void CalculateGrandTotalAchievementPrices(int& achievementGrandTotalInCoins, int& achievementGrandTotalInDiamonds);

    int MapID() const { return mapID; }

    EconomyCalculator();
    ~EconomyCalculator() override;

protected:
    void Awake() override;
    void Start() override;

private:
    static void ShowSums(world::UpgradePricesParent* panel, const LevelSums& coins, const LevelSums& diamonds,
                         int achievementCoins, int achievementDiamonds);

    std::unique_ptr<DataManager> dataManager;
    engine::Ref<engine::Dropdown> mapSelectionDropdown;
    int mapID = 1;
    engine::Ref<world::UpgradePricesParent> currentUpgradePricesParent;
    engine::Ref<world::UpgradePricesParent> totalUpgradePricesParent;
};

}  // namespace data
