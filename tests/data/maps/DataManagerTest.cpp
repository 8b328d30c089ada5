// A map's data object over the first restaurant's shipped tables, with saved records and remote
// changes as the game meets them.

#include "data/maps/DataManager.h"

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "data/levels/LevelInfoListModifierManager.h"
#include "data/maps/MapEconomyModifierManager.h"
#include "data/save/SaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"

using namespace data;
using testing_support::TempFolder;

namespace {

const FoodTypeData kWrap = FoodTypeData::Create(FoodType_Part1::Food, FoodType_Part2::_0);

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
        scene.Activate();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Preferences::Close();
    }

    template <class T>
    T& AddManager() {
        auto& manager = scene.Root().AddChild("Manager").Add<T>();
        engine::Engine::Frame(1.0 / 60);
        return manager;
    }

    // A level whose customers come at the given times, each ordering a wrap.
    static DataManager WithLevel(const std::vector<float>& times) {
        DataManager map;
        LevelInfo level;
        for (float time : times) {
            level::CustomerData customer;
            customer.CustomerCreationTime = time;
            customer.AcceptedItems.emplace_back().NewItemTypesEnum = {kWrap};
            level.CustomerDatas.push_back(customer);
        }
        level.targetGroups[0].targetValue = 100;
        level.targetGroups[1].targetValue = 200;
        map.levelInfoList.emplace().LevelList = {level};
        return map;
    }

    static std::vector<float> Times(const DataManager& map) {
        std::vector<float> times;
        for (const auto& customer : map.levelInfo->CustomerDatas) times.push_back(customer.CustomerCreationTime);
        return times;
    }

    TempFolder folder{"data-manager"};
    engine::Scene scene{"Test"};
};

TEST_F(DataManagerTest, FirstOpenOfAMapSavesRecordsForEveryLevelAndKind) {
    const DataManager map(1);
    ASSERT_TRUE(map.levelInfoList);
    const int levels = static_cast<int>(map.levelInfoList->LevelList.size());
    EXPECT_EQ(levels, 5);
    EXPECT_EQ(map.mapInfo->StarCountForLevels, (std::vector<int>{levels, 0, 0, 0}));
    EXPECT_EQ(map.levelUnlockInfo->LevelStars, std::vector<int>(levels, 0));
    EXPECT_TRUE(SaveManager::GetLevelUnlockInfo("Map01"));
    EXPECT_TRUE(SaveManager::GetMapInfo("Map01", "main"));

    const auto saved = SaveManager::GetMapUpgradeInfo("Map01");
    ASSERT_TRUE(saved);
    for (const char* key : {"Food_0", "Garbage_0", "Cooker_0", "Fryer", "TipAmount_0"})
        EXPECT_EQ(*saved->UpgradeValues.Find(key), 1) << key;
    EXPECT_EQ(*saved->UpgradeValues.Find("PlateSlot"), 2);

    EXPECT_EQ(map.GetFoodTypeString(kWrap), "Wrap");
    EXPECT_EQ(map.GetFoodTypeString(FoodTypeData::Create(FoodType_Part1::Tap, FoodType_Part2::_9)), "");
    EXPECT_EQ(map.GetSlotTypeString(kitchen::SlotType::Cooker_0), "DonerGrill");
    EXPECT_EQ(map.GetInteriorItemTypeString(InteriorItemType::TipAmount_0), "TipJar");
    EXPECT_EQ(
        map.levelBasedUpgradeMap->at(FoodTypeData::Create(FoodType_Part1::SideFood, FoodType_Part2::_0)).itemValue, 4);
    EXPECT_EQ(map.slotLevelBasedUpgradeMap->at(kitchen::SlotType::Fryer), 4);
}

TEST_F(DataManagerTest, AMapWithoutDataAnswersEmptyAndSavesNothing) {
    const DataManager map(2);
    EXPECT_FALSE(map.foodTypeMap);
    EXPECT_FALSE(map.levelUnlockInfo);
    EXPECT_EQ(map.GetFoodTypeString(kWrap), "");
    EXPECT_EQ(map.GetSlotTypeString(kitchen::SlotType::Fryer), "");
    EXPECT_EQ(map.GetInteriorItemTypeString(InteriorItemType::LevelTime_0), "");
    EXPECT_EQ(map.GetLastUnlockedLevelId(), 0);
    EXPECT_EQ(map.GetRecommendedLevel(), 0);
    EXPECT_EQ(map.GetPlayLastLevelButtonId(), 0);
    EXPECT_FALSE(SaveManager::GetMapUpgradeInfo("Map02"));
}

TEST_F(DataManagerTest, OlderSavesAreCompletedWithoutLosingTheirValues) {
    UpgradeInfo old;
    old.UpgradeValues["Food_0"] = 3;
    old.UpgradeValues["PlateSlot"] = 1;
    SaveManager::SaveMapUpgradeInfo("Map01", old);
    LevelUnlockInfo stars(3);
    stars.LevelStars = {3, 2, 1};
    SaveManager::SaveLevelUnlockInfo("Map01", stars);

    const DataManager map(1);
    EXPECT_EQ(*map.upgradeInfo->UpgradeValues.Find("Food_0"), 3);
    EXPECT_EQ(*map.upgradeInfo->UpgradeValues.Find("Drink_1"), 1);
    EXPECT_EQ(*map.upgradeInfo->UpgradeValues.Find("PlateSlot"), 2);
    EXPECT_EQ(map.levelUnlockInfo->LevelStars, (std::vector<int>{3, 2, 1, 0, 0}));
    EXPECT_EQ(map.levelUnlockInfo->PlayCountForStar.size(), 5u);
    EXPECT_EQ(SaveManager::GetLevelUnlockInfo("Map01")->LevelStars.size(), 5u);
    EXPECT_EQ(map.GetLastUnlockedLevelId(), 3);
}

TEST_F(DataManagerTest, PriceMultipliersChangeOnlyTheCopiesAndNeverCompound) {
    auto& economy = AddManager<MapEconomyModifierManager>();
    MapEconomyModifier modifier;
    modifier.mapID = 1;
    modifier.upgradePriceModifier.itemPriceMultiplier = 1.5f;
    modifier.upgradePriceModifier.slotPriceMultiplier = 0.5f;
    economy.activeMapEconomyModifiers = std::vector<MapEconomyModifier>{modifier};
    for (int round = 0; round < 2; ++round) {
        DataManager map(1);
        map.SetTheData(1);
        EXPECT_EQ(map.itemInfoList->ItemInfos[0].PriceInCoins, (std::vector<int>{0, 370, 900, 2100}));
        EXPECT_EQ(map.itemInfoList->ItemInfos[0].FirstDetail, (std::vector<int>{12, 15, 19, 24}));
        EXPECT_EQ(map.slotInfoList->SlotInfos[0].PriceInCoins, (std::vector<int>{0, 200, 450, 1000}));
        EXPECT_EQ(map.interiorInfoList->InteriorInfos[0].PriceInCoins, (std::vector<int>{0, 500, 1200, 2500}));
    }
    EXPECT_EQ(DataManager::LoadData<ItemInfoList>(1, "ItemInfoList")->ItemInfos[0].PriceInCoins[1], 250);
}

TEST_F(DataManagerTest, ExtraCustomersFollowTheLastOneAtGrowingGaps) {
    auto& levels = AddManager<LevelInfoListModifierManager>();
    LevelInfoListModifier overrides;
    overrides.mapID = 1;
    overrides.levelInfoModifiers.emplace_back().levelID = 1;
    overrides.levelInfoModifiers[0].customerExtra = 3;
    levels.activeLevelInfoListModifiers = std::vector<LevelInfoListModifier>{overrides};

    auto map = WithLevel({10, 20, 50});
    map.SetLevelInfo(1, 0);
    EXPECT_EQ(Times(map), (std::vector<float>{10, 20, 50, 51, 55, 62}));
    EXPECT_EQ(map.levelInfo->targetGroups[1].targetValue, 200);  // no goals in the override
    EXPECT_EQ(map.levelInfoList->LevelList[0].CustomerDatas.size(), 3u);
    map.SetLevelInfo(1, 0);
    EXPECT_EQ(map.levelInfo->CustomerDatas.size(), 6u);

    levels.activeLevelInfoListModifiers->at(0).levelInfoModifiers[0].customerExtra = 31;
    map.SetLevelInfo(1, 0);
    EXPECT_EQ(map.levelInfo->CustomerDatas.size(), 3u);
}

TEST_F(DataManagerTest, RemovedCustomersLeaveAtLeastTwo) {
    auto& levels = AddManager<LevelInfoListModifierManager>();
    levels.activeLevelInfoListModifiers = std::vector<LevelInfoListModifier>(1);
    auto& modifier = levels.activeLevelInfoListModifiers->at(0).levelInfoModifiers.emplace_back();
    levels.activeLevelInfoListModifiers->at(0).mapID = 1;
    modifier.levelID = 1;
    struct Case {
        int customers, extra;
        size_t left;
    };
    for (const Case c : {Case{5, -2, 3}, Case{5, -5, 2}, Case{2, -1, 2}, Case{10, -8, 2}, Case{10, -9, 2},
                         Case{10, -7, 3}, Case{1, -3, 1}}) {
        modifier.customerExtra = c.extra;
        auto map = WithLevel(std::vector<float>(static_cast<size_t>(c.customers), 5.0f));
        map.SetLevelInfo(1, 0);
        EXPECT_EQ(map.levelInfo->CustomerDatas.size(), c.left) << c.customers << " " << c.extra;
    }
}

TEST_F(DataManagerTest, TimeFactorsScaleInOrderWithinTheirRange) {
    auto& levels = AddManager<LevelInfoListModifierManager>();
    levels.activeLevelInfoListModifiers = std::vector<LevelInfoListModifier>(1);
    levels.activeLevelInfoListModifiers->at(0).mapID = 1;
    auto& modifier = levels.activeLevelInfoListModifiers->at(0).levelInfoModifiers.emplace_back();
    modifier.levelID = 1;
    modifier.targetGroups.resize(1);
    modifier.targetGroups[0].target = level::MainTarget::Like;
    struct Case {
        float factor;
        std::vector<float> times;
    };
    for (const auto& c :
         {Case{0.5f, {5, 6, 20}}, Case{2.0f, {20, 24, 80}}, Case{10.0f, {100, 120, 400}}, Case{1.0f, {10, 12, 40}},
          Case{0.0f, {10, 12, 40}}, Case{-1.0f, {10, 12, 40}}, Case{12.0f, {10, 12, 40}}}) {
        modifier.customerTimeMultiplier = c.factor;
        auto map = WithLevel({10, 12, 40});
        map.SetLevelInfo(1, 0);
        EXPECT_EQ(Times(map), c.times) << c.factor;
        EXPECT_EQ(map.levelInfo->targetGroups[0].target, level::MainTarget::Like);
        EXPECT_EQ(map.levelInfo->targetGroups[1].targetValue, 200);
    }
    EXPECT_EQ(DataManager::CalculateCreationTime(10, 12, 0.5f), 12);
}

TEST_F(DataManagerTest, ALevelOutsideTheTableKeepsTheChosenRecord) {
    auto& levels = AddManager<LevelInfoListModifierManager>();
    levels.activeLevelInfoListModifiers = std::vector<LevelInfoListModifier>(1);
    levels.activeLevelInfoListModifiers->at(0).mapID = 1;
    for (int id : {0, 1, 2}) {
        auto& modifier = levels.activeLevelInfoListModifiers->at(0).levelInfoModifiers.emplace_back();
        modifier.levelID = id;
        modifier.customerExtra = 2;
    }
    auto map = WithLevel({10});
    engine::Log::ResetCounts();
    map.SetLevelInfo(1, -1);
    EXPECT_FALSE(map.levelInfo);
    map.SetLevelInfo(1, 0);
    map.SetLevelInfo(1, 1);
    EXPECT_EQ(map.levelInfo->CustomerDatas.size(), 3u);
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
}

TEST(DataManagerLevelChoiceTest, RecommendsTheFirstOpenLevelThenTheFirstShortOfThreeStars) {
    struct Case {
        std::vector<int> stars;
        int unlocked, recommended, playButton;
    };
    std::vector<int> forty(40, 3);
    std::vector<int> fortyOneShort = forty;
    fortyOneShort[2] = 2;
    fortyOneShort[30] = 1;
    const Case cases[] = {
        {{3, 3, 2, 0, 0}, 3, 3, 3},
        {fortyOneShort, 39, 2, 30},
        {forty, 39, 39, 39},
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        DataManager map;
        map.levelUnlockInfo.emplace(0).LevelStars = c.stars;
        EXPECT_EQ(map.GetLastUnlockedLevelId(), c.unlocked);
        EXPECT_EQ(map.GetRecommendedLevel(), c.recommended);
        EXPECT_EQ(map.GetPlayLastLevelButtonId(), c.playButton);
    }
}

}  // namespace
