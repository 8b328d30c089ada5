// A map's data object over the first restaurant's shipped tables, with saved records and remote
// changes as the game meets them.

#include "data/maps/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../../engine/storage/TempFolder.h"
#include "data/bundles/ParsedAssets.h"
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

namespace fs = std::filesystem;

namespace {

// The kinds used to find rows throughout these tests. In the first restaurant's tables they carry
// the names and prices that the checks below expect.
const FoodTypeData kHalloumi = FoodTypeData::Create(FoodType_Part1::Food, FoodType_Part2::_0);
const FoodTypeData kTea = FoodTypeData::Create(FoodType_Part1::Drink, FoodType_Part2::_0);

// The table must hold a row of the given kind, because the search result is dereferenced without
// comparing it to the end. The reference points into the table and lives only as long as it does.
const ItemInfo& RowOf(const ItemInfoList& table, FoodTypeData kind) {
    return *std::find_if(table.ItemInfos.begin(), table.ItemInfos.end(),
                         [&](const ItemInfo& row) { return row.ItemFoodType == kind; });
}

// The same lookup for slot rows, with the same condition that the kind is present.
const SlotInfo& RowOf(const SlotInfoList& table, kitchen::SlotType kind) {
    return *std::find_if(table.SlotInfos.begin(), table.SlotInfos.end(),
                         [&](const SlotInfo& row) { return row.SlotType == kind; });
}

// Gives each test a reset engine, the shipped assets, an empty save folder and an active scene.
// Tests that need other assets move the root themselves, and SetUp puts it back for the next one.
class DataManagerTest : public ::testing::Test {
protected:
    // The save folder is new for each test, so a map opened here meets no records unless the test
    // wrote them first.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
        scene.Activate();
    }
    // The engine goes down before the preferences close, the reverse of the order in which they
    // came up.
    void TearDown() override {
        engine::Engine::Reset();
        engine::Preferences::Close();
    }

    // Adds a modifier manager to the scene and runs one frame so that it has started before the
    // test uses it. Tests set their modifiers after this call, so the start cannot replace them.
    template <class T>
    T& AddManager() {
        auto& manager = scene.Root().AddChild("Manager").Add<T>();
        engine::Engine::Frame(1.0 / 60);
        return manager;
    }

    // A level whose customers come at the given times, each ordering halloumi.
    static DataManager WithLevel(const std::vector<float>& times) {
        // A default-made object reads no shipped table, so the level below is the only one in its
        // list. The targets 100 and 200 are marks that show later whether an override replaced
        // them.
        DataManager map;
        LevelInfo level;
        for (float time : times) {
            level::CustomerData customer;
            customer.CustomerCreationTime = time;
            customer.AcceptedItems.emplace_back().NewItemTypesEnum = {kHalloumi};
            level.CustomerDatas.push_back(customer);
        }
        level.targetGroups[0].targetValue = 100;
        level.targetGroups[1].targetValue = 200;
        map.levelInfoList.emplace().LevelList = {level};
        return map;
    }

    // Reads the chosen level record and not the table, so SetLevelInfo must have succeeded before
    // this is called.
    static std::vector<float> Times(const DataManager& map) {
        std::vector<float> times;
        for (const auto& customer : map.levelInfo->CustomerDatas) times.push_back(customer.CustomerCreationTime);
        return times;
    }

    TempFolder folder{"data-manager"};
    engine::Scene scene{"Test"};
};

// Constructing the object is enough to create and save the records: nothing else is called before
// they are read back from the save.
TEST_F(DataManagerTest, FirstOpenOfAMapSavesRecordsForEveryLevelAndKind) {
    const DataManager map(1);
    ASSERT_TRUE(map.levelInfoList);
    const int levels = static_cast<int>(map.levelInfoList->LevelList.size());
    EXPECT_EQ(levels, 40);
    // The index is a star count and the value is the number of levels holding it. With nothing
    // played, all 40 levels sit at index 0.
    EXPECT_EQ(map.mapInfo->StarCountForLevels, (std::vector<int>{levels, 0, 0, 0}));
    EXPECT_EQ(map.levelUnlockInfo->LevelStars, std::vector<int>(levels, 0));
    EXPECT_TRUE(SaveManager::GetLevelUnlockInfo("Map01"));
    EXPECT_TRUE(SaveManager::GetMapInfo("Map01", "main"));

    const auto saved = SaveManager::GetMapUpgradeInfo("Map01");
    ASSERT_TRUE(saved);
    // One key is tried from each group of upgrades: foods, plates, slots and interior items share
    // a single dictionary and start at level 1 here.
    for (const char* key : {"Food_0", "Plate_0", "Cooker_0", "Fryer_0", "TipAmount_0"})
        EXPECT_EQ(*saved->UpgradeValues.Find(key), 1) << key;

    EXPECT_EQ(map.GetFoodTypeString(kHalloumi), "Halloumi");
    // A kind the table does not list gives an empty text and not an error value, so callers can
    // show the result directly.
    EXPECT_EQ(map.GetFoodTypeString(FoodTypeData::Create(FoodType_Part1::Tap, FoodType_Part2::_9)), "");
    EXPECT_EQ(map.GetSlotTypeString(kitchen::SlotType::Cooker_0), "Grill");
    EXPECT_EQ(map.GetInteriorItemTypeString(InteriorItemType::TipAmount_0), "TipJar");
    EXPECT_EQ(
        map.levelBasedUpgradeMap->at(FoodTypeData::Create(FoodType_Part1::SideFood, FoodType_Part2::_0)).itemValue, 8);
    EXPECT_EQ(map.slotLevelBasedUpgradeMap->at(kitchen::SlotType::Fryer_0), 20);
}

// Without tables the optional members stay empty, and each lookup must cope with that by answering
// an empty text or 0. No upgrade record may be saved either, or a later start would find one made
// from no data.
TEST_F(DataManagerTest, AMapWithoutDataAnswersEmptyAndSavesNothing) {
    // Every shipped map has its tables: this one is played from an empty assets folder.
    TempFolder assets{"data-manager-no-assets"};
    // Moving the root is not enough, since tables parsed under the earlier root may still be held.
    // Clearing them forces the next load to look in the empty folder.
    engine::Assets::SetRoot(assets.Path());
    ParsedAssets::Clear();
    const DataManager map(2);
    EXPECT_FALSE(map.foodTypeMap);
    EXPECT_FALSE(map.levelUnlockInfo);
    EXPECT_EQ(map.GetFoodTypeString(kHalloumi), "");
    EXPECT_EQ(map.GetSlotTypeString(kitchen::SlotType::Fryer), "");
    EXPECT_EQ(map.GetInteriorItemTypeString(InteriorItemType::LevelTime_0), "");
    EXPECT_EQ(map.GetLastUnlockedLevelId(), 0);
    EXPECT_EQ(map.GetRecommendedLevel(), 0);
    EXPECT_EQ(map.GetPlayLastLevelButtonId(), 0);
    EXPECT_FALSE(SaveManager::GetMapUpgradeInfo("Map02"));
}

// Three things happen to an older save: missing keys are added, values below the map's start level
// are raised, and star lists grow to the number of levels. Values already above the start are
// kept.
TEST_F(DataManagerTest, OlderSavesAreCompletedWithoutLosingTheirValues) {
    // The shipped tables, with a map that starts its grill at level 2.
    TempFolder assets{"data-manager-assets"};
    const fs::path shipped = fs::path(GRILLMONT_SOURCE_DIR) / "assets/Data";
    fs::create_directories(assets.Path() / "Data");
    fs::copy(shipped, assets.Path() / "Data", fs::copy_options::recursive);
    // This replaces the copied file, so the copy has to come first. Only the grill's start level
    // differs from the shipped data.
    assets.Write(
        "Data/Map01/SlotUpgradeStartMap.xml",
        R"(<SlotUpgradeStartMap><slotUpgradeEntries slotType="Cooker_0" slotStartId="2"/></SlotUpgradeStartMap>)");
    engine::Assets::SetRoot(assets.Path());
    ParsedAssets::Clear();

    // The old records must be in the save before the map is constructed, because the constructor
    // is what completes them.
    UpgradeInfo old;
    old.UpgradeValues["Food_0"] = 3;
    old.UpgradeValues["Cooker_0"] = 1;
    SaveManager::SaveMapUpgradeInfo("Map01", old);
    LevelUnlockInfo stars(3);
    stars.LevelStars = {3, 2, 1};
    SaveManager::SaveLevelUnlockInfo("Map01", stars);

    const DataManager map(1);
    // The altered start map was parsed for this test only. Dropping it here keeps later tests from
    // starting their grill at level 2, even if a check below fails.
    ParsedAssets::Clear();
    // Food_0 keeps its saved 3, Drink_0 was absent and gets 1, and Cooker_0 goes from the saved 1
    // up to the start level 2.
    EXPECT_EQ(*map.upgradeInfo->UpgradeValues.Find("Food_0"), 3);
    EXPECT_EQ(*map.upgradeInfo->UpgradeValues.Find("Drink_0"), 1);
    EXPECT_EQ(*map.upgradeInfo->UpgradeValues.Find("Cooker_0"), 2);
    // The saved list held three levels; the other 37 are appended with no stars, and the first
    // three keep their places.
    std::vector<int> grown(40, 0);
    grown[0] = 3;
    grown[1] = 2;
    grown[2] = 1;
    EXPECT_EQ(map.levelUnlockInfo->LevelStars, grown);
    EXPECT_EQ(map.levelUnlockInfo->PlayCountForStar.size(), 40u);
    // The grown list is read back from the save, so the completion is stored and not only held in
    // memory.
    EXPECT_EQ(SaveManager::GetLevelUnlockInfo("Map01")->LevelStars.size(), 40u);
    // Levels 0 to 2 have stars, so the first one without any is index 3.
    EXPECT_EQ(map.GetLastUnlockedLevelId(), 3);
}

// Tea's first upgrade ships at 150 coins. Times 1.5 that is 225, and the price becomes 220, a
// multiple of ten. Only prices change: the detail column stays as shipped, and interior prices
// have no multiplier in this modifier.
TEST_F(DataManagerTest, PriceMultipliersChangeOnlyTheCopiesAndNeverCompound) {
    auto& economy = AddManager<MapEconomyModifierManager>();
    MapEconomyModifier modifier;
    modifier.mapID = 1;
    modifier.upgradePriceModifier.itemPriceMultiplier = 1.5f;
    modifier.upgradePriceModifier.slotPriceMultiplier = 0.5f;
    economy.activeMapEconomyModifiers = std::vector<MapEconomyModifier>{modifier};
    // Each round constructs the map and then sets its data again, so the multiplier is applied
    // several times over. If it worked on already scaled prices, the values would climb past 220.
    for (int round = 0; round < 2; ++round) {
        DataManager map(1);
        map.SetTheData(1);
        EXPECT_EQ(RowOf(*map.itemInfoList, kTea).PriceInCoins, (std::vector<int>{0, 220, 600, 1350}));
        EXPECT_EQ(RowOf(*map.itemInfoList, kTea).FirstDetail, (std::vector<int>{5, 6, 8, 10}));
        EXPECT_EQ(RowOf(*map.slotInfoList, kitchen::SlotType::Heater).PriceInCoins,
                  (std::vector<int>{0, 170, 400, 900}));
        EXPECT_EQ(map.interiorInfoList->InteriorInfos[0].PriceInCoins, (std::vector<int>{0, 500, 1200, 2500}));
    }
    // Loading the table directly still gives 150, which shows that the shared table was not scaled
    // along with the map's copy.
    EXPECT_EQ(RowOf(*DataManager::LoadData<ItemInfoList>(1, "ItemInfoList"), kTea).PriceInCoins[1], 150);
}

// Starting from the last customer at 50, the gaps are 1, 4 and 7 seconds, each 3 longer than the
// one before, which gives 51, 55 and 62.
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
    // Choosing the level again starts from the table's three customers. Working on the earlier
    // result would give 9 and not 6.
    map.SetLevelInfo(1, 0);
    EXPECT_EQ(map.levelInfo->CustomerDatas.size(), 6u);

    // 31 extra customers is beyond the accepted count, so the whole addition is ignored and the
    // level keeps its 3, with no cut to the limit.
    levels.activeLevelInfoListModifiers->at(0).levelInfoModifiers[0].customerExtra = 31;
    map.SetLevelInfo(1, 0);
    EXPECT_EQ(map.levelInfo->CustomerDatas.size(), 3u);
}

// Removal stops at two customers: 10 - 7 leaves 3, while 10 - 9 would leave 1 and gives 2. A level
// that already has fewer is left alone, so one customer with -3 stays one and is not filled up to
// two.
TEST_F(DataManagerTest, RemovedCustomersLeaveAtLeastTwo) {
    auto& levels = AddManager<LevelInfoListModifierManager>();
    levels.activeLevelInfoListModifiers = std::vector<LevelInfoListModifier>(1);
    // The reference stays valid through the loop because nothing is added to either list
    // afterwards, so each case can edit the same modifier in place.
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

// Factors 0.5, 2 and 10 scale the times, so {10, 12, 40} at 0.5 becomes {5, 6, 20}. The factor 1
// changes nothing, and 0, -1 and 12 fall outside the range and leave the times as they were.
TEST_F(DataManagerTest, TimeFactorsScaleInOrderWithinTheirRange) {
    auto& levels = AddManager<LevelInfoListModifierManager>();
    levels.activeLevelInfoListModifiers = std::vector<LevelInfoListModifier>(1);
    levels.activeLevelInfoListModifiers->at(0).mapID = 1;
    auto& modifier = levels.activeLevelInfoListModifiers->at(0).levelInfoModifiers.emplace_back();
    modifier.levelID = 1;
    // The override holds a single target group while the level has more. Only the group at the
    // same index is replaced, so the second keeps its value of 200.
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
    // 12 times 0.5 is 6, which would fall before the 10 given as the first argument, so the time
    // comes back unscaled as 12 and the order of arrival holds.
    EXPECT_EQ(DataManager::CalculateCreationTime(10, 12, 0.5f), 12);
}

// Levels are chosen by an index from 0, while overrides are matched by a levelID from 1. The list
// has one level, so only index 0 exists.
TEST_F(DataManagerTest, ALevelOutsideTheTableKeepsTheChosenRecord) {
    auto& levels = AddManager<LevelInfoListModifierManager>();
    levels.activeLevelInfoListModifiers = std::vector<LevelInfoListModifier>(1);
    levels.activeLevelInfoListModifiers->at(0).mapID = 1;
    // Overrides are given for the ids on both sides of the valid one too, so a refused index is
    // refused because of the table and not for want of an override.
    for (int id : {0, 1, 2}) {
        auto& modifier = levels.activeLevelInfoListModifiers->at(0).levelInfoModifiers.emplace_back();
        modifier.levelID = id;
        modifier.customerExtra = 2;
    }
    auto map = WithLevel({10});
    engine::Log::ResetCounts();
    // With nothing chosen yet, a refused index leaves the record empty.
    map.SetLevelInfo(1, -1);
    EXPECT_FALSE(map.levelInfo);
    map.SetLevelInfo(1, 0);
    // Index 1 is refused as well, but now a record is already chosen and stays: one customer from
    // the table plus two extra makes 3. Each refusal logs one error.
    map.SetLevelInfo(1, 1);
    EXPECT_EQ(map.levelInfo->CustomerDatas.size(), 3u);
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
}

// In {3, 3, 2, 0, 0} the first level without stars is index 3, and all three answers agree on it.
// Once every level has stars the last unlocked one is the final index 39, and the recommendation
// turns to the first level below three stars. With an empty list each answer is 0.
TEST(DataManagerLevelChoiceTest, RecommendsTheFirstOpenLevelThenTheFirstShortOfThreeStars) {
    struct Case {
        std::vector<int> stars;
        int unlocked, recommended, playButton;
    };
    std::vector<int> forty(40, 3);
    // Two levels fall short so that the answers can be told apart: the recommendation takes index
    // 2, while the play button goes to index 30.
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
        // The record is put in place by hand, so this test needs neither assets nor preferences
        // and runs without the fixture.
        map.levelUnlockInfo.emplace(0).LevelStars = c.stars;
        EXPECT_EQ(map.GetLastUnlockedLevelId(), c.unlocked);
        EXPECT_EQ(map.GetRecommendedLevel(), c.recommended);
        EXPECT_EQ(map.GetPlayLastLevelButtonId(), c.playButton);
    }
}

}  // namespace
