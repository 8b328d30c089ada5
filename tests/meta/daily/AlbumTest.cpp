// The map album: what each bar counts, the badge a full bar earns when shown, and the counters of
// badges earned but not yet seen.

#include "DailyFixture.h"
#include "data/maps/DataManager.h"
#include "data/records/BadgeDataList.h"
#include "data/upgrades/UpgradeLevels.h"
#include "world/album/MapProgress.h"

namespace meta::testing {
namespace {

using data::SaveManager;
using world::MapProgressManager;
using world::MapProgressType;
using Notifier = world::MapAlbumNotification::MapAlbumButtonNotifier;

// The tests write upgrades and badges into the save, launch the game, and compare the album's
// progress values with the notifier's counter and the saved badge list. A full bar is counted by
// the notifier from launch, but its badge is saved only once the album has shown it. What a test
// saves must therefore be written before Launch.
class AlbumTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        SaveManager::SetDailyBonusDate(Now().ToBinary());
        SaveManager::SaveIsMapPurchased("Map01", true);
    }
    // Every upgradable thing of the first map at its top level.
    static void UpgradeEverything() {
        data::UpgradeInfo upgrades = data::UpgradeLevels::New(1, data::UpgradeLevels::kTopLevel);
        SaveManager::SaveMapUpgradeInfo("Map01", upgrades);
    }
    // With no list saved yet this gives an empty one, so asking for a badge answers false.
    static data::BadgeDataList Badges() {
        return SaveManager::GetTheObject<data::BadgeDataList>(SaveManager::kBadgeDataList)
            .value_or(data::BadgeDataList());
    }
};

TEST_F(AlbumTest, ANewPlayersBarsStartEmptyAndCountOnlyWhatCanBeUpgraded) {
    Launch();
    data::DataManager map(1);
    // Counted from the map's own table. The first detail is where an item starts, so a row with
    // three details adds two upgrades, and a row that can't be upgraded adds none.
    int upgradable = 0;
    for (const auto& row : map.ItemInfoList()->ItemInfos)
        if (!row.isNonUgradable) upgradable += static_cast<int>(row.FirstDetail.size()) - 1;
    const auto items = MapProgressManager::GetProgressValues(map, MapProgressType::ItemUpgradeProgress);
    EXPECT_EQ(items.currentValue, 0);
    EXPECT_EQ(items.totalValue, upgradable);
    EXPECT_EQ(MapProgressManager::GetProgressValues(map, MapProgressType::StarCompletionProgress).totalValue, 120);
    EXPECT_FALSE(Shown("MapsMenu/MetaButtons/AlbumButton/Notification"));
}

TEST_F(AlbumTest, FullBarsAreCountedUntilSeenAndEarnedWhenTheirTabShowsThem) {
    UpgradeEverything();
    Launch();
    data::DataManager map(1);
    const auto items = MapProgressManager::GetProgressValues(map, MapProgressType::ItemUpgradeProgress);
    EXPECT_EQ(items.currentValue, items.totalValue);
    ASSERT_TRUE(Notifier::Instance());
    EXPECT_EQ(Notifier::Instance()->Total(), 3);
    EXPECT_EQ(TextOf("MapsMenu/MetaButtons/AlbumButton/Notification/Text"), "3");
    // Counted but not yet earned: the saved list stays without it until the album is opened.
    EXPECT_FALSE(Badges().IsProgressCompleted(1, "SlotUpgradeProgress"));

    Press("MapsMenu/MetaButtons/AlbumButton");
    Frame(90);
    EXPECT_EQ(Notifier::Instance()->Total(), 0);
    EXPECT_FALSE(Shown("MapsMenu/MetaButtons/AlbumButton/Notification"));
    EXPECT_TRUE(Badges().IsProgressCompleted(1, "SlotUpgradeProgress"));
    EXPECT_TRUE(Badges().IsProgressCompleted(1, "ItemUpgradeProgress"));
    // Upgrades bring no stars, so this bar isn't full and its badge isn't given with the others.
    EXPECT_FALSE(Badges().IsProgressCompleted(1, "StarCompletionProgress"));
    // Taking away more than is left stops at zero: 0 - 5 stays 0.
    Notifier::Instance()->AddToTotalEarnedBadgeNumber(-5);
    EXPECT_EQ(Notifier::Instance()->Total(), 0);

    // A second launch on the same save must not count the badges already seen again.
    Launch();
    EXPECT_EQ(Notifier::Instance()->Total(), 0);
}

}  // namespace
}  // namespace meta::testing
