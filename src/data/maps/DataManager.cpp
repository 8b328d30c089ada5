/*
 * Loads one map's tables and saved records and prepares single levels for play. SetTheData runs
 * the whole load: upgrade record, private copies of the design tables, saved records sized by the
 * level table, then the name lookups. SetLevelInfo afterwards copies one level out of the table
 * and applies its remote override to that copy. The remaining queries read the loaded state and
 * fall back to 0 or an empty name when it is absent. Level indices count from 0 here, while
 * override ids count from 1.
 */
#include "DataManager.h"

#include <algorithm>

#include "data/levels/LevelInfoListModifierManager.h"
#include "data/maps/MapEconomyModifierManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "data/tables/FoodTypeMap.h"
#include "data/tables/SlotTypeMap.h"
#include "data/upgrades/InteriorTypeMap.h"
#include "data/upgrades/UpgradeLevels.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace data {

namespace {

constexpr int kThreeStars = 3;
constexpr int kRecommendFromLastLevelIndex = 39;  // the fortieth level
// A larger extra is ignored altogether, not cut down to this number.
constexpr int kMostCustomersAdded = 30;
constexpr int kFewestCustomersKept = 2;
constexpr float kAddedCustomerFirstGap = 1.0f;
constexpr float kAddedCustomerGapStep = 3.0f;
// A larger multiplier is ignored and the times stay as they are.
constexpr float kMostTimeMultiplier = 10.0f;

// Builds a dictionary from a name table; a key met twice is a design error that ends the load.
template <class Entries, class Key, class Value>
bool BuildDictionary(const Entries& entries, std::optional<std::unordered_map<Key, Value>>& out, auto key, auto value,
                     std::string_view table) {
    // Filled on the side and moved out only when complete, so a duplicate key leaves the previous
    // dictionary in place.
    std::unordered_map<Key, Value> built;
    for (const auto& entry : entries) {
        if (built.emplace(key(entry), value(entry)).second) continue;
        engine::Log::Error("DataManager: {} names a kind twice", table);
        return false;
    }
    out = std::move(built);
    return true;
}

// Loads a table the map cannot do without. A missing one is logged here and returned as null, so
// callers only have to stop.
template <class T>
std::shared_ptr<const T> RequireData(int mapID, std::string_view name) {
    auto table = DataManager::LoadData<T>(mapID, name);
    if (!table) engine::Log::Error("DataManager: {} has no {}", MapId::Text(mapID), name);
    return table;
}

// The index of the first entry that the test accepts; the last index when none does.
template <class Test>
int FirstIndexOr(const std::vector<int>& stars, Test test) {
    // For stars 3, 2, 0, 0 and a test for no stars, the result is index 2.
    for (size_t i = 0; i < stars.size(); ++i)
        if (test(stars[i])) return static_cast<int>(i);
    return stars.empty() ? 0 : static_cast<int>(stars.size()) - 1;
}

// Stored arrays shorter than the map's level table gain zeros, so that every level has an entry.
bool PadToLevelCount(std::vector<int>& values, int levelCount) {
    // Longer arrays are left alone, so no stored stars are lost if the level table shrinks.
    if (static_cast<int>(values.size()) >= levelCount) return false;
    values.resize(static_cast<size_t>(levelCount), 0);
    return true;
}

}  // namespace

void DataManager::SetTheData(int mapID) {
    const std::string map = MapId::Text(mapID);
    // Read before the table check, so a map without tables still gets its own upgrade record while
    // the other members keep what they held.
    upgradeInfo = SaveManager::GetMapUpgradeInfo(map);
    if (!LoadData<data::FoodTypeMap>(mapID, "FoodTypeMap")) return;
    // Whether adapted from the stored record or newly made, the result is saved straight away.
    upgradeInfo = upgradeInfo ? UpgradeLevels::From(mapID, *upgradeInfo) : UpgradeLevels::New(mapID, 1);
    SaveManager::SaveMapUpgradeInfo(map, upgradeInfo);
    SetMapDynamicsData(mapID);
    // The saved records are sized by the level table, so without one none may be created.
    if (!levelInfoList) return;
    LoadSavedRecords(mapID);
    BuildLookups(mapID);
}

void DataManager::LoadSavedRecords(int mapID) {
    const std::string map = MapId::Text(mapID);
    const int levels = LevelCount();
    mapInfo = SaveManager::GetMapInfo(map, SaveManager::kMapInfoVersion);
    if (!mapInfo) {
        mapInfo = data::MapInfo(levels);
        SaveManager::SaveMapInfo(map, SaveManager::kMapInfoVersion, mapInfo);
    }
    levelUnlockInfo = SaveManager::GetLevelUnlockInfo(map);
    if (!levelUnlockInfo) {
        levelUnlockInfo = data::LevelUnlockInfo(levels);
        SaveManager::SaveLevelUnlockInfo(map, levelUnlockInfo);
        // A new record already has the right length and needs no padding.
        return;
    }
    // Both calls must run, so their results are stored before the || tests them.
    const bool paddedStars = PadToLevelCount(levelUnlockInfo->LevelStars, levels);
    const bool paddedPlays = PadToLevelCount(levelUnlockInfo->PlayCountForStar, levels);
    if (paddedStars || paddedPlays) SaveManager::SaveLevelUnlockInfo(map, levelUnlockInfo);
}

// Builds the five dictionaries in turn and stops at the first missing table or duplicate key.
// Those built before that point stay in use, and those after it keep their earlier content.
bool DataManager::BuildLookups(int mapID) {
    const auto levelBased = RequireData<LevelBasedUpgradeInfo>(mapID, "LevelBasedUpgradables");
    if (!levelBased ||
        !BuildDictionary(
            levelBased->LevelBasedItems, levelBasedUpgradeMap, [](const auto& item) { return item.ItemType; },
            [](const auto& item) { return item; }, "LevelBasedUpgradables"))
        return false;
    const auto slotLevelBased = RequireData<SlotLevelBasedUpgradeInfo>(mapID, "SlotLevelBasedUpgradables");
    if (!slotLevelBased || !BuildDictionary(
                               slotLevelBased->LevelBasedItems, slotLevelBasedUpgradeMap,
                               [](const auto& item) { return item.LevelBasedItemName; },
                               [](const auto& item) { return item.itemValue; }, "SlotLevelBasedUpgradables"))
        return false;
    const auto foods = RequireData<data::FoodTypeMap>(mapID, "FoodTypeMap");
    if (!foods || !BuildDictionary(
                      foods->foodTypeEntries, foodTypeMap, [](const auto& entry) { return entry.foodData; },
                      [](const auto& entry) { return entry.prefabName; }, "FoodTypeMap"))
        return false;
    const auto slots = RequireData<data::SlotTypeMap>(mapID, "SlotTypeMap");
    if (!slots || !BuildDictionary(
                      slots->slotTypeEntries, slotTypeMap, [](const auto& entry) { return entry.slotType; },
                      [](const auto& entry) { return entry.slotName; }, "SlotTypeMap"))
        return false;
    const auto interiors = RequireData<data::InteriorTypeMap>(mapID, "InteriorTypeMap");
    return interiors && BuildDictionary(
                            interiors->interiorTypeEntries, interiorTypeMap,
                            [](const auto& entry) { return entry.interiorItemType; },
                            [](const auto& entry) { return entry.interiorName; }, "InteriorTypeMap");
}

void DataManager::SetMapDynamicsData(int mapID) {
    const auto items = RequireData<data::ItemInfoList>(mapID, "ItemInfoList");
    const auto slots = RequireData<data::SlotInfoList>(mapID, "SlotInfoList");
    const auto interiors = RequireData<data::InteriorInfoList>(mapID, "InteriorInfoList");
    const auto levels = RequireData<data::LevelInfoList>(mapID, "LevelInfoList");
    // All four tables are fetched before any member changes, so a missing one leaves the previous
    // set whole instead of mixing two maps.
    if (!items || !slots || !interiors || !levels) return;
    // The parsed tables are shared, so prices are multiplied on fresh copies. A multiplier of 2
    // makes 200 of a price of 100 at every load; on the shared table a second load would make 400.
    itemInfoList.emplace().Clone(*items);
    slotInfoList.emplace().Clone(*slots);
    interiorInfoList.emplace().Clone(*interiors);
    levelInfoList.emplace().Clone(*levels);
    const MapEconomyModifierManager* economy = MapEconomyModifierManager::Instance();
    const auto* prices = economy ? economy->GetUpgradePriceModifier(mapID) : nullptr;
    if (!prices) return;
    itemInfoList->MultiplyPrices(prices->itemPriceMultiplier);
    slotInfoList->MultiplyPrices(prices->slotPriceMultiplier);
    interiorInfoList->MultiplyPrices(prices->interiorPriceMultiplier);
}

void DataManager::SetLevelInfo(int mapID, int levelIndex) {
    if (levelInfoList && levelIndex >= 0 && levelIndex < LevelCount()) {
        // A copy, so that the override changes this record and leaves the table as designed.
        levelInfo = levelInfoList->LevelList[static_cast<size_t>(levelIndex)];
        // Index 4 is the level with override id 5.
        CheckTempModifier(mapID, levelIndex + 1);
        return;
    }
    // A level that the table lacks keeps the chosen record as it was: another level's override
    // would only change the wrong level again.
    engine::Log::Error("There is a problem with the LevelInfoList data - Level {}", levelIndex);
}

// Applies an override in a fixed order: goals, number of customers, then arrival times. Scaling
// comes last so that added customers are scaled along with the others.
void DataManager::CheckTempModifier(int mapID, int levelID) {
    const LevelInfoListModifierManager* manager = LevelInfoListModifierManager::Instance();
    const LevelInfoModifier* modifier = manager ? manager->GetLevelInfoListModifier(mapID, levelID) : nullptr;
    if (!modifier) return;
    if (!levelInfo) {
        engine::Log::Info("DataManager: no level record for the override of level {}", levelID);
        return;
    }
    // A modifier without goals for a sub-level leaves that sub-level its own.
    const size_t groups = std::min(modifier->targetGroups.size(), levelInfo->targetGroups.size());
    // Groups are matched by position: an override with one group replaces only the first
    // sub-level's goals, and groups beyond the level's own are dropped.
    std::copy_n(modifier->targetGroups.begin(), groups, levelInfo->targetGroups.begin());
    if (modifier->customerExtra > 0 && modifier->customerExtra <= kMostCustomersAdded)
        AddCustomers(*levelInfo, modifier->customerExtra);
    if (modifier->customerExtra < 0) RemoveCustomers(*levelInfo, modifier->customerExtra);
    ScaleCreationTimes(*levelInfo, modifier->customerTimeMultiplier);
}

void DataManager::AddCustomers(data::LevelInfo& level, int customerExtra) {
    auto& customers = level.CustomerDatas;
    // With no customers there is nothing to copy, and back() below needs at least one.
    if (customers.empty()) return;
    for (int k = 0; k < customerExtra; ++k) {
        // The list grows with each pass, so a customer added earlier can be picked again.
        const int picked = engine::Random::Shared().Range(0, static_cast<int>(customers.size()));
        level::CustomerData copy = customers[static_cast<size_t>(picked)];
        // Each time builds on the customer added just before, so the gaps widen. If the last one
        // arrives at 50, three extras arrive at 51, 55 and 62.
        copy.CustomerCreationTime = customers.back().CustomerCreationTime +
                                    kAddedCustomerGapStep * static_cast<float>(k) + kAddedCustomerFirstGap;
        customers.push_back(std::move(copy));
    }
}

void DataManager::RemoveCustomers(data::LevelInfo& level, int customerExtra) {
    auto& customers = level.CustomerDatas;
    const int count = static_cast<int>(customers.size());
    // The extra may be negative: the sum is taken in int and only a positive one sizes the list.
    const int wanted = count + customerExtra;
    // Ten customers with an extra of -4 leave six. With -12 the sum is -2, so the fallback below
    // keeps two.
    if (wanted > 1) {
        customers.resize(static_cast<size_t>(wanted));
        return;
    }
    // Only shortens: a level that has one or two customers keeps them.
    if (count > kFewestCustomersKept) customers.resize(kFewestCustomersKept);
}

void DataManager::ScaleCreationTimes(data::LevelInfo& level, float multiplier) {
    // Zero, negative and too large multipliers are treated as no change, just like 1.
    if (multiplier <= 0 || multiplier == 1.0f || multiplier > kMostTimeMultiplier) return;
    float previous = 0;
    for (auto& customer : level.CustomerDatas) {
        // The previous result is the lower bound, so arrivals never run backwards. Times 10 and 8
        // with multiplier 0.5 become 5 and 5, not 5 and 4.
        customer.CustomerCreationTime = CalculateCreationTime(customer.CustomerCreationTime, previous, multiplier);
        previous = customer.CustomerCreationTime;
    }
}

float DataManager::CalculateCreationTime(float currentCreationTime, float min, float multiplier) {
    return std::max(currentCreationTime * multiplier, min);
}

void DataManager::ChangeUpgradeInfo(int mapID) {
    // Reads only the saved record again. Unlike SetTheData it neither adapts nor creates one, so
    // the member is empty when nothing is saved.
    upgradeInfo = SaveManager::GetMapUpgradeInfo(MapId::Text(mapID));
}

std::string DataManager::GetFoodTypeString(const FoodTypeData& foodType) const {
    // A dictionary not yet built and an unknown kind give the same answer, so the caller cannot
    // tell them apart. The two lookups below work the same way.
    if (!foodTypeMap) return "";
    const auto found = foodTypeMap->find(foodType);
    return found == foodTypeMap->end() ? "" : found->second;
}

std::string DataManager::GetSlotTypeString(SlotType slotType) const {
    if (!slotTypeMap) return "";
    const auto found = slotTypeMap->find(slotType);
    return found == slotTypeMap->end() ? "" : found->second;
}

std::string DataManager::GetInteriorItemTypeString(InteriorItemType interiorItemType) const {
    if (!interiorTypeMap) return "";
    const auto found = interiorTypeMap->find(interiorItemType);
    return found == interiorTypeMap->end() ? "" : found->second;
}

int DataManager::GetLastUnlockedLevelId() const {
    if (!levelUnlockInfo) return 0;
    // The first level without stars is the one to play next; when all have stars, this is the last
    // level.
    return FirstIndexOr(levelUnlockInfo->LevelStars, [](int stars) { return stars <= 0; });
}

int DataManager::GetLastNonThreeStarLevelId() const {
    if (!levelUnlockInfo) return 0;
    // Despite the name, this finds the first level below three stars, counting from the start.
    return FirstIndexOr(levelUnlockInfo->LevelStars, [](int stars) { return stars < kThreeStars; });
}

int DataManager::GetRecommendedLevel() const {
    const int lastUnlocked = GetLastUnlockedLevelId();
    // Up to index 38 the player is sent on to the next level; from 39 on, back to the earliest one
    // below three stars. A map with fewer than 40 levels never reaches the second case.
    return lastUnlocked < kRecommendFromLastLevelIndex ? lastUnlocked : GetLastNonThreeStarLevelId();
}

int DataManager::GetPlayLastLevelButtonId() const {
    if (!levelUnlockInfo) return 0;
    const auto& stars = levelUnlockInfo->LevelStars;
    const auto starless = std::find_if(stars.begin(), stars.end(), [](int count) { return count <= 0; });
    if (starless != stars.end()) return static_cast<int>(starless - stars.begin());
    // With every level starred, the search runs from the end: stars 3, 2, 3, 2, 3 give index 3,
    // where GetLastNonThreeStarLevelId gives 1.
    return GetLastLowerStarLevelId(stars);
}

int DataManager::GetLastLowerStarLevelId(const std::vector<int>& levelStarArray) {
    // The counter stays one ahead of the index, because an unsigned value cannot go below 0 to end
    // the loop.
    for (size_t i = levelStarArray.size(); i > 0; --i)
        if (levelStarArray[i - 1] < kThreeStars) return static_cast<int>(i) - 1;
    return levelStarArray.empty() ? 0 : static_cast<int>(levelStarArray.size()) - 1;
}

int DataManager::LevelCount() const {
    // Without a table the count is 0.
    return levelInfoList ? static_cast<int>(levelInfoList->LevelList.size()) : 0;
}

}  // namespace data
