// The common data as the game's first scene and later menus see it, over a copy of the shipped
// tables whose fourth map sits third on the world map.

#include "data/common/CommonDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../engine/storage/TempFolder.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/GeneralDataCollecter.h"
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

// The entries stand in the order 1, 4, 2 while their indexes run 1, 3, 2, so a place in this list
// cannot stand in for mapIndex.
constexpr char kMaps[] = R"(<MapRequirementsInfo>
  <mapRequirementsArray mapID="1" mapIndex="1"/>
  <mapRequirementsArray mapID="4" mapIndex="3"/>
  <mapRequirementsArray mapID="2" mapIndex="2"/>
</MapRequirementsInfo>)";

// Runs over a private copy of the tables and a save of its own, both in the temporary folder.
// Tests write what the save should hold first and then call Wake(), because the manager reads it
// as soon as it is added.
class CommonDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        const fs::path shipped = fs::path(GRILLMONT_SOURCE_DIR) / "assets/Data";
        fs::create_directories(folder / "assets/Data");
        fs::copy(shipped / "Common", folder / "assets/Data/Common", fs::copy_options::recursive);
        // The tables of map 1 are copied under the name of map 4, and map 1 gets none. Whether
        // foodTypeMap is set therefore tells which of the two was chosen.
        fs::copy(shipped / "Map01", folder / "assets/Data/Map04", fs::copy_options::recursive);
        // Has to follow the copy of Common, which brings the shipped version of this table.
        std::ofstream(folder / "assets/Data/Common/MapRequirementsInfo.xml") << kMaps;
        engine::Assets::SetRoot(folder / "assets");
        // A fatal failure here makes the test framework skip the test's body, so no test runs
        // without a save.
        ASSERT_EQ(engine::Preferences::Open(folder / "save"), engine::Preferences::OpenResult::Opened);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Preferences::Close();
    }

    CommonDataManager& Wake() {
        scene.Activate();
        return scene.Root().AddChild("Common").Add<CommonDataManager>();
    }

    TempFolder folder{"common-data"};
    // The name matters: the install date is reported when a scene of this name is loaded.
    engine::Scene scene{"MainMenu"};
};

TEST_F(CommonDataManagerTest, FreshSaveGetsRecordsAndTheFirstMap) {
    auto& common = Wake();
    EXPECT_EQ(CommonDataManager::Instance.Get(), &common);
    EXPECT_EQ(SaveManager::GetProgressInfo()->CompletedLevelCounts, std::vector<int>(5, 0));
    EXPECT_TRUE(SaveManager::GetProfileInfo());
    EXPECT_EQ(common.mapID, 0);
    EXPECT_FALSE(common.dataManager->foodTypeMap);  // map 1 has no tables in this copy
    EXPECT_GT(common.prizeList->totalProbability, 0);
    // Maps are counted from 1 here and the record holds five, so 0 and 6 lie just outside on
    // either side. Both give 0 and read nothing beyond the list.
    EXPECT_EQ(common.GetCompletedLevelCount(0), 0);
    EXPECT_EQ(common.GetCompletedLevelCount(6), 0);
}

TEST_F(CommonDataManagerTest, StartsOnTheFurthestMapWithCompletedLevelsAndGrowsOldRecords) {
    // A record made for three maps. Waking lengthens its lists to five, keeps the old values and
    // fills the rest with zeros.
    ProgressInfo old(3);
    old.CompletedLevelCounts = {4, 0, 0};
    old.TotalStarCounts = {9, 0, 0};
    SaveManager::SaveProgressInfo(old);
    {
        auto& common = Wake();
        EXPECT_EQ(common.commonProgressInfo->CompletedLevelCounts, (std::vector<int>{4, 0, 0, 0, 0}));
        // Read from the save and not from the manager, which shows that the longer record was
        // written back.
        EXPECT_EQ(SaveManager::GetProgressInfo()->TotalStarCounts, (std::vector<int>{9, 0, 0, 0, 0}));
        EXPECT_FALSE(SaveManager::GetMapUpgradeInfo("Map04"));
    }
    auto progress = *SaveManager::GetProgressInfo();
    // Position 3 belongs to map 4. That map has the highest mapIndex and now a completed level, so
    // the reset moves on to it from map 1.
    progress.CompletedLevelCounts[3] = 1;
    SaveManager::SaveProgressInfo(progress);
    CommonDataManager::Instance->ResetTheDataManager();
    EXPECT_TRUE(CommonDataManager::Instance->dataManager->foodTypeMap);
    EXPECT_TRUE(SaveManager::GetMapUpgradeInfo("Map04"));
    EXPECT_EQ(CommonDataManager::Instance->GetCompletedLevelCount(4), 1);

    CommonDataManager::Instance->SetDataManager(2);
    EXPECT_EQ(CommonDataManager::Instance->mapID, 2);
}

TEST_F(CommonDataManagerTest, ExperienceAboveThirtySharesTheEntryOfThirty) {
    auto& common = Wake();
    const auto& table = common.experienceInfo->LevelExperienceInfo;
    // Stops the test here if the table is short, since entry 30 is read below without a further
    // check.
    ASSERT_GE(table.size(), 31u);
    // Starts at 1: entry 0 is left out of the rule that every level needs some experience.
    for (size_t level = 1; level < table.size(); ++level) EXPECT_GT(table[level], 0) << level;
    EXPECT_EQ(common.GetExperienceValue(35), table[30]);
    EXPECT_EQ(common.GetExperienceValue(7), table[7]);
}

TEST_F(CommonDataManagerTest, CollectorSumsStarsAndCustomersOfTheSavedMaps) {
    auto& common = Wake();
    MapInfo first(40);
    first.TotalStarCount = 12;
    first.TotalServedCustomers = 80;
    MapInfo third(40);
    third.TotalStarCount = 5;
    third.TotalServedCustomers = 7;
    SaveManager::SaveMapInfo("Map01", "main", first);
    SaveManager::SaveMapInfo("Map03", "main", third);
    // Added after the maps are saved, and given a frame to do its sums: 12 + 5 = 17 stars and 80 +
    // 7 = 87 customers. Map02 has no saved record and adds nothing.
    scene.Root().AddChild("Collector").Add<GeneralDataCollecter>();
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(common.profileInfo->TotalStars, 17);
    EXPECT_EQ(common.profileInfo->TotalHappyCustomers, 87);
    // The sums stay in memory; the saved profile keeps its 0.
    EXPECT_EQ(SaveManager::GetProfileInfo()->TotalStars, 0);
}

TEST_F(CommonDataManagerTest, InstallDateIsReportedOnceAtTheFirstMainMenu) {
    using Quorvex::Analytics::AnalyticsBroadcaster;
    std::vector<std::string> reported;
    // The listener writes into a local vector while the event outlives the test, hence the removal
    // at the end. The texts may be null when other properties are sent.
    AnalyticsBroadcaster::DelegateSetUserProperties.Add([&](const auto* texts, const auto*) {
        if (!texts) return;
        for (const auto& [name, value] : *texts)
            if (name == "Install_Time") reported.push_back(value);
    });
    ProgressInfo progress;
    // Reported as year, month and day with leading zeros: 7 March 2026 becomes 20260307.
    progress.appStartDate = engine::Date(2026, 3, 7, 10, 0, 0, 0, engine::DateKind::Local);
    SaveManager::SaveProgressInfo(progress);
    auto& common = Wake();
    engine::Scene story("Story");
    engine::Scenes::OnLoaded.Raise(story);
    EXPECT_TRUE(reported.empty());
    engine::Scenes::OnLoaded.Raise(scene);
    // The second load of the main menu reports nothing, as doesInstallTimeLogged is set by the
    // first.
    engine::Scenes::OnLoaded.Raise(scene);
    EXPECT_EQ(reported, std::vector<std::string>{"20260307"});
    EXPECT_TRUE(common.doesInstallTimeLogged);
    AnalyticsBroadcaster::DelegateSetUserProperties.RemoveAll();
}

}  // namespace
