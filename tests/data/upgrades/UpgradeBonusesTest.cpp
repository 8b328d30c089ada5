// What the upgrades of the current map give at a level's start, and the keys they go by.

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "data/upgrades/InteriorInitForUpdaters.h"
#include "data/upgrades/LevelBasedUpgradeDatas.h"
#include "data/upgrades/UpgradableObject.h"
#include "data/upgrades/UpgradeLevels.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"

using namespace data;
using testing_support::TempFolder;

namespace {

TEST(UpgradableObjectTest, InteriorThenSlotThenFoodNamesTheUpgrade) {
    UpgradableObject both(InteriorItemType::TipAmount_2);
    // Both targets are set now. The interior one names the upgrade, and the cooker is passed over.
    both.slotObject = kitchen::SlotType::Cooker_0;
    EXPECT_EQ(both.GetUpgradeName(), "TipAmount_2");
    EXPECT_EQ(UpgradableObject(kitchen::SlotType::TapBoard_0).GetUpgradeName(), "TapBoard_0");
    EXPECT_EQ(UpgradableObject(FoodTypeData::Create(FoodType_Part1::Plate, FoodType_Part2::_3)).GetUpgradeName(),
              "Plate_3");
    UpgradeInfo record;
    record.UpgradeValues["TipAmount_2"] = 3;
    EXPECT_EQ(both.GetUpgradeLevel(record), 3);
    // The level is looked up by the upgrade's name, and a name with no entry counts as level 0.
    EXPECT_EQ(UpgradableObject(kitchen::SlotType::Fryer).GetUpgradeLevel(record), 0);
}

TEST(LevelBasedUpgradeDatasTest, InteriorBonusesAddUpByKindAtTheirLevels) {
    engine::Engine::Reset();
    engine::Log::SetQuiet(true);
    // The asset root lies in the source tree, so a change to the assets there can change what this
    // test sees.
    engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
    TempFolder folder("bonuses");
    ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    engine::Scene scene("MainMenu");
    scene.Activate();
    // The scene is already active and no frame runs before the manager's data is used, so that
    // data has to be ready when Add returns.
    auto& common = scene.Root().AddChild("Common").Add<CommonDataManager>();

    LevelBasedUpgradeDatas bonuses;
    bonuses.UpgradeDatas();
    // One sum stands for three checks, which works as long as no bonus is negative.
    EXPECT_EQ(bonuses.CustomerWaitingTimeUpg() + bonuses.LevelTimeUpg() + bonuses.TipAmountUpg(), 0);

    // A reference to the manager's own record, so the next UpgradeDatas call sees the levels set
    // through it.
    auto& levels = common.dataManager->upgradeInfo->UpgradeValues;
    levels["CustomerTime_0"] = 3;
    levels["LevelTime_0"] = 2;
    levels["TipAmount_0"] = 4;
    bonuses.UpgradeDatas();
    // The bonus is not the level itself: level 3 gives 4 here, and level 4 of TipAmount_0 gives
    // 15.
    EXPECT_EQ(bonuses.CustomerWaitingTimeUpg(), 4);
    EXPECT_EQ(bonuses.LevelTimeUpg(), 3);
    EXPECT_EQ(bonuses.TipAmountUpg(), 15);

    // A missing entry and a level of 0 must both bring the bonus back to 0. UpgradeDatas therefore
    // has to start its sums afresh on each call; adding to the old ones would leave 3 and 15.
    levels.Remove("TipAmount_0");
    levels["LevelTime_0"] = 0;
    bonuses.UpgradeDatas();
    EXPECT_EQ(bonuses.LevelTimeUpg(), 0);
    EXPECT_EQ(bonuses.TipAmountUpg(), 0);
    engine::Engine::Reset();
    // Closed while the temporary folder still exists; the folder goes at the end of the test.
    engine::Preferences::Close();
}

TEST(InteriorInitForUpdatersTest, OldSavesGainTheirInteriorsAtTheLevelTheirProgressEarned) {
    // The number of completed levels decides the starting level, which is 1 even with no progress
    // and reaches the top level by 200.
    EXPECT_EQ(InteriorInitForUpdaters::StartLevel(0), 1);
    EXPECT_EQ(InteriorInitForUpdaters::StartLevel(15), 2);
    EXPECT_EQ(InteriorInitForUpdaters::StartLevel(40), 3);
    EXPECT_EQ(InteriorInitForUpdaters::StartLevel(200), UpgradeLevels::kTopLevel);

    engine::Log::SetQuiet(true);
    engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
    TempFolder folder("interiors");
    ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    InteriorInitForUpdaters::Update();  // no progress yet: nothing to bring up to date
    EXPECT_FALSE(SaveManager::GetMapUpgradeInfo("Map01"));

    ProgressInfo progress;
    // The first count belongs to the map saved as "Map01". Its 32 completed levels earn level 3,
    // which the interiors added below must have.
    progress.CompletedLevelCounts[0] = 32;
    SaveManager::SaveProgressInfo(progress);
    UpgradeInfo old;
    // The old record has a food upgrade and one interior. Update may add the missing interiors but
    // must leave these two levels as they are.
    old.UpgradeValues["Plate_3"] = 2;
    old.UpgradeValues["CustomerTime_0"] = 4;
    SaveManager::SaveMapUpgradeInfo("Map01", old);
    InteriorInitForUpdaters::Update();

    const auto updated = SaveManager::GetMapUpgradeInfo("Map01");
    // This has to stop the test on failure, since the lines below read through the optional.
    ASSERT_TRUE(updated);
    const auto& levels = updated->UpgradeValues;
    EXPECT_EQ(*levels.Find("CustomerTime_0"), 4);  // a level the player already has stays
    EXPECT_EQ(*levels.Find("LevelTime_0"), 3);
    EXPECT_EQ(*levels.Find("TipAmount_0"), 3);
    EXPECT_EQ(*levels.Find("Plate_3"), 2);
    EXPECT_FALSE(SaveManager::GetMapUpgradeInfo("Map02"));  // never played: left for its first opening
    engine::Preferences::Close();
}

}  // namespace
