#pragma once
// The data of one map: copies of its design tables, the lookups built from its name tables, its
// saved records and the record of the level about to be played, with the remote level and
// map-economy changes applied to the copies only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/bundles/ParsedAssets.h"
#include "data/bundles/PrefabLoader.h"
#include "data/levels/LevelInfo.h"
#include "data/records/LevelUnlockInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/UpgradeInfo.h"
#include "data/tables/FoodTypeData.h"
#include "data/tables/ItemInfo.h"
#include "data/tables/SlotInfo.h"
#include "data/upgrades/InteriorInfo.h"
#include "data/upgrades/LevelBasedUpgradeInfo.h"

namespace data {

struct LevelInfoModifier;

class DataManager {
public:
    DataManager() = default;
    // Loads the map's data; a map without data in this build leaves every table none.
    explicit DataManager(int mapID) { SetTheData(mapID); }

    // A design table of a map by name: from the map's data bundle when one is loaded, otherwise
    // from "Data/Map01/NAME". None when missing or not a T. Callers copy what they keep.
    template <class T>
    static std::shared_ptr<const T> LoadData(int mapID, std::string_view data) {
        return LoadData<T>(mapID, data, PrefabLoader::MapBundle(fmt::format("map{:02}_data", mapID)) != nullptr);
    }
    template <class T>
    static std::shared_ptr<const T> LoadData(int mapID, std::string_view data, bool isAssetBundle) {
        return isAssetBundle ? AssetBundleLoad<T>(mapID, data) : ResourceLoad<T>(mapID, data);
    }
    template <class T>
    static std::shared_ptr<const T> AssetBundleLoad(int mapID, std::string_view data) {
        auto bundle = PrefabLoader::MapBundle(fmt::format("map{:02}_data", mapID));
        return bundle ? ParsedAssets::FromBundle<T>(bundle, data) : nullptr;
    }
    template <class T>
    static std::shared_ptr<const T> ResourceLoad(int mapID, std::string_view data) {
        return ParsedAssets::FromResources<T>(fmt::format("Data/Map{:02}/{}", mapID, data));
    }

    // (Re)loads the map's saved records and copies of its tables.
    void SetTheData(int mapID);
    // Copies the item, slot, interior and level tables and applies the map's price multipliers.
    void SetMapDynamicsData(int mapID);
    // Chooses the level to play (0-based) and applies its remote override.
    void SetLevelInfo(int mapID, int levelIndex);
    // Applies the remote override of a level (1-based) to the chosen level record.
    void CheckTempModifier(int mapID, int levelID);
    static float CalculateCreationTime(float currentCreationTime, float min, float multiplier);
    // Reads the map's saved upgrade record again, as saved.
    void ChangeUpgradeInfo(int mapID);

    std::string GetFoodTypeString(const FoodTypeData& foodType) const;
    std::string GetSlotTypeString(SlotType slotType) const;
    std::string GetInteriorItemTypeString(InteriorItemType interiorItemType) const;

    // Level choice over the stars of the map's levels; 0 for a map without records.
    int GetLastUnlockedLevelId() const;
    int GetLastNonThreeStarLevelId() const;
    int GetRecommendedLevel() const;
    int GetPlayLastLevelButtonId() const;
    static int GetLastLowerStarLevelId(const std::vector<int>& levelStarArray);

    // Read access under the table names.
    const std::optional<data::UpgradeInfo>& UpgradeInfo() const { return upgradeInfo; }
    const std::optional<data::MapInfo>& MapInfo() const { return mapInfo; }
    const std::optional<data::LevelInfo>& LevelInfo() const { return levelInfo; }
    const std::optional<data::ItemInfoList>& ItemInfoList() const { return itemInfoList; }
    const std::optional<data::SlotInfoList>& SlotInfoList() const { return slotInfoList; }
    const std::optional<data::InteriorInfoList>& InteriorInfoList() const { return interiorInfoList; }
    const std::optional<data::LevelUnlockInfo>& LevelUnlockInfo() const { return levelUnlockInfo; }
    void SetLevelUnlockInfo(std::optional<data::LevelUnlockInfo> value) { levelUnlockInfo = std::move(value); }
    const auto& LevelBasedUpgradeMap() const { return levelBasedUpgradeMap; }
    const auto& SlotLevelBasedUpgradeMap() const { return slotLevelBasedUpgradeMap; }
    const auto& FoodTypeMap() const { return foodTypeMap; }
    const auto& SlotTypeMap() const { return slotTypeMap; }
    const auto& InteriorTypeMap() const { return interiorTypeMap; }
    const std::optional<data::LevelInfoList>& LevelInfoList() const { return levelInfoList; }

    // Fields in the order of the saved and shown data; none until loaded.
    std::optional<data::UpgradeInfo> upgradeInfo;
    std::optional<data::MapInfo> mapInfo;
    std::optional<data::LevelInfo> levelInfo;
    std::optional<data::ItemInfoList> itemInfoList;
    std::optional<data::SlotInfoList> slotInfoList;
    std::optional<data::InteriorInfoList> interiorInfoList;
    std::optional<data::LevelUnlockInfo> levelUnlockInfo;
    std::optional<std::unordered_map<FoodTypeData, LevelBasedInfoItem>> levelBasedUpgradeMap;
    std::optional<std::unordered_map<SlotType, int>> slotLevelBasedUpgradeMap;
    std::optional<std::unordered_map<FoodTypeData, std::string>> foodTypeMap;
    std::optional<std::unordered_map<SlotType, std::string>> slotTypeMap;
    std::optional<std::unordered_map<InteriorItemType, std::string>> interiorTypeMap;
    std::optional<data::LevelInfoList> levelInfoList;

private:
    int LevelCount() const;
    void LoadSavedRecords(int mapID);
    bool BuildLookups(int mapID);
    static void AddCustomers(data::LevelInfo& level, int customerExtra);
    static void RemoveCustomers(data::LevelInfo& level, int customerExtra);
    static void ScaleCreationTimes(data::LevelInfo& level, float multiplier);
};

}  // namespace data
