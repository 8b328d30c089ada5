/*
 * Runs the developer panel against a fresh save and reads back what it wrote there: money,
 * experience level, upgrades, stars and the statistics kept per map and overall. Some effects come
 * from the panel's start, after a frame has run, and others from methods the tests call directly.
 * The panel also keeps a static instance and an active flag, which the tests follow as panels come
 * and go.
 */
#include "shell/developer/Cheater.h"

#include "../SavedGameFixture.h"
#include "data/records/MapInfo.h"
#include "data/records/UpgradeInfo.h"
#include "data/save/SaveManager.h"

using namespace shell;
using data::MoneyType;
using data::SaveManager;

namespace {

class CheaterTest : public shell::testing::SavedGameTest {
protected:
    void TearDown() override {
        SavedGameTest::TearDown();
        // The panel's statics outlive the scene when a test fails half way.
        Cheater::IsActive = false;
        Cheater::Instance.Reset();
    }
    // A panel built as its template would be, on an object of its own.
    Cheater& Panel(const char* name, bool demoMode = false) {
        auto& object = Root().AddChild(name);
        // The component is added while the object is inactive so that its options are set before
        // it wakes. On an active object the demo mode would be assigned too late for the panel's
        // start.
        object.SetActive(false);
        auto& panel = object.Add<Cheater>();
        panel.CheaterOptions.EnableDemoMode = demoMode;
        object.SetActive(true);
        return panel;
    }
};

TEST_F(CheaterTest, ASecondPanelOnlyDestroysItself) {
    auto& first = Panel("First");
    Frame();
    // An amount that differs from the starting grant of 100000, so that a second grant or a reset
    // of the save would show.
    SaveManager::SetMoneyCount(MoneyType::Coin, 123456);
    // The reference turns empty once its object is destroyed, which lets the test ask about the
    // duplicate without touching freed memory.
    engine::Ref<engine::Object> duplicate(&Panel("Second", true).GetObject());
    Frame(2);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Cheater::Instance.Get(), &first);
    EXPECT_TRUE(Cheater::IsActive);
    // The duplicate's demo mode did not reset the save again.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 123456);
}

TEST_F(CheaterTest, TheFirstStartGrantsOnceAndWithoutAPanelNothingIsActive) {
    EXPECT_FALSE(Cheater::IsActive);
    auto& panel = Panel("Panel");
    Frame();
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 100000);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::BoostBurnProof), 5);
    EXPECT_EQ(SaveManager::GetExperienceLevel(), 10);
    engine::Destroy(panel.GetObject());
    // The destruction is carried out within this frame; the flag and the instance are cleared with
    // it.
    Frame();
    EXPECT_FALSE(Cheater::IsActive);
    EXPECT_FALSE(Cheater::Instance);
    Panel("Again");
    Frame();
    // The save remembers the first grant. Another one on top would make 200000.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 100000);
}

TEST_F(CheaterTest, RaisedUpgradesCountOnlyTheLevelsRaisedAtEachStart) {
    data::UpgradeInfo upgrades;
    upgrades.UpgradeValues["Plate_0"] = 0;
    upgrades.UpgradeValues["Drink_1"] = 2;
    upgrades.UpgradeValues["Food_2"] = 5;
    SaveManager::SaveMapUpgradeInfo("Map01", upgrades);
    auto& panel = Panel("Panel");
    // Two stars stand for upgrade level 3 here: items below it are raised to 3 and higher ones are
    // kept, so Food_2 stays at 5.
    panel.MinItemUpgradeStars = 2;
    panel.ForceItemUpgrades();
    // The second call finds nothing left to raise and must not add to the count.
    panel.ForceItemUpgrades();
    const auto raised = SaveManager::GetMapUpgradeInfo("Map01");
    ASSERT_TRUE(raised);
    EXPECT_EQ(*raised->UpgradeValues.Find("Plate_0"), 3);
    EXPECT_EQ(*raised->UpgradeValues.Find("Drink_1"), 3);
    EXPECT_EQ(*raised->UpgradeValues.Find("Food_2"), 5);
    const auto statistics = SaveManager::GetMapInfo("Map01", SaveManager::kMapInfoVersion);
    ASSERT_TRUE(statistics);
    // Plate_0 rises by 3 (0 to 3) and Drink_1 by 1 (2 to 3), which makes 4. Counting the final
    // levels instead, or counting twice, would give a different number.
    EXPECT_EQ(statistics->UpgradedItemCount, 4);
    // A map without records gets a fresh statistics record of 40 levels.
    EXPECT_TRUE(SaveManager::GetMapInfo("Map05", SaveManager::kMapInfoVersion));
}

TEST_F(CheaterTest, UnlockingGivesStarlessLevelsTheirStarsAndCountsEveryMapComplete) {
    data::LevelUnlockInfo levels;
    levels.LevelStars[0] = 3;
    SaveManager::SaveLevelUnlockInfo("Map02", levels);
    auto& panel = Panel("Panel");
    panel.UnlockLevels();
    const auto unlocked = SaveManager::GetLevelUnlockInfo("Map02");
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(unlocked->LevelStars[0], 3);
    // Index 39 is the last of the 40 levels. It had no stars and gets one, while the 3 stars of
    // level 0 are kept.
    EXPECT_EQ(unlocked->LevelStars[39], 1);
    const auto statistics = SaveManager::GetMapInfo("Map02", SaveManager::kMapInfoVersion);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->CompletedLevelCount, 40);
    // The 3 stars already earned plus one for each of the other 39 levels, 42 in all.
    EXPECT_EQ(statistics->TotalStarCount, 3 + 39);
    const auto progress = SaveManager::GetProgressInfo();
    ASSERT_TRUE(progress);
    // The progress lists count maps from zero, so Map02 is at index 1.
    EXPECT_EQ(progress->CompletedLevelCounts[1], 40);
    EXPECT_EQ(progress->TotalStarCounts[1], 42);
}

TEST_F(CheaterTest, TheActiveNoticeShowsForOneAndAHalfSecondsInEveryThirtyThree) {
    auto& notice = Root().AddChild("Notice");
    notice.SetActive(false);
    // Built by hand and not with Panel, because the notice too must be assigned before the object
    // is activated.
    auto& object = Root().AddChild("Panel");
    object.SetActive(false);
    auto& panel = object.Add<Cheater>();
    panel.CheaterOptions.EnableCheaterIsActiveText = true;
    panel.activeNotice = &notice;
    object.SetActive(true);
    int shownFrames = 0;
    for (int frame = 0; frame < 33 * 60; ++frame) {
        Frame();
        if (panel.OnGUIEnabled()) ++shownFrames;
        EXPECT_EQ(notice.ActiveSelf(), panel.OnGUIEnabled());
    }
    // At 60 frames a second, 1.5 s is 90 of the 1980 frames. The 2 frames of slack cover rounding
    // where the notice comes and goes.
    EXPECT_NEAR(shownFrames, 90, 2);
}

}  // namespace
