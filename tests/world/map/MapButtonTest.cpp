// An island of the world map in each of its states: bought, for sale once the stars over all
// restaurants reach its price in stars, out of reach, and being built; the mark of a finished
// restaurant; the first restaurant bought by itself.

#include <fmt/format.h>

#include "../../level/LevelSceneTest.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/map/LastLevelPlayButton.h"
#include "world/map/MapButton.h"

using world::MapButton;

namespace {

// Each test writes the player's state first, as saved purchases, star counts and a row of map
// requirements, then builds an island and runs a frame so that its button starts on that state.
// Results are read from the scene objects around the button and from the save. The requirements
// are held by a shared instance and the saves outlast an island, so a test that runs several cases
// has to set every value again for each.
class MapButtonTest : public testing_support::LevelSceneTest {
protected:
    MapButtonTest() : LevelSceneTest("map-button") {}

    void SetUp() override {
        OpenScene();
        common = &scene.Root().AddChild("Common").Add<data::CommonDataManager>();
        ASSERT_TRUE(common->profileInfo);
    }

    // An island of the map as the world map makes it: the picture, and the button on it.
    MapButton& Island(int mapID) {
        // The counter goes up before it is used, so the names run Island1, Island2 and so on, and
        // islands of one test never share a name.
        engine::Object& picture = scene.Root().AddChild(fmt::format("Island{}", ++islands));
        picture.Add<engine::Image>();
        engine::Object& sign = picture.AddChild("MapButton");
        sign.AddChild("StarCount").AddChild("Text").Add<engine::Text>();
        sign.AddChild("CompletedBadge");
        sign.AddChild("NameRibbon").Add<engine::Image>();
        sign.Add<engine::Image>();
        sign.Add<engine::Button>();
        // The button component comes last, when the picture, the sign's children and its Image and
        // Button are already in place for it to find.
        MapButton& button = sign.Add<MapButton>();
        button.SetMapID(mapID);
        return button;
    }
    // Replaces the whole row for the map, so nothing of an earlier case's requirements remains.
    // The price in coins is the same throughout because no case here depends on it.
    void OpenMap(int mapID, int requiredStars, bool underConstruction) {
        data::MapRequirements row;
        row.mapIndex = mapID;
        row.RequiredStar = requiredStars;
        row.RequiredCoin = 5000;
        row.isUnderConstruction = underConstruction;
        data::MapRequirementsInfo::Instance()->OverwriteMapRequirementsWithRemoteConfig(mapID, row);
    }

    data::CommonDataManager* common = nullptr;
    int islands = 0;
};

TEST_F(MapButtonTest, TheIslandShowsItsState) {
    struct Case {
        const char* what;
        int stars, required, mapStars;
        bool bought, building;
        // What shows.
        bool dark, interactable, counter, badge;
        const char* ribbon;
        int lastReachable;
    };
    // The pairs sit on the limits. With 45 of 45 stars the island is bright and map 2 is recorded
    // as reachable; with 44 it is dark, cannot be pressed and shows its counter. A total of 119
    // stars in the restaurant gives no badge, 120 does. While it is being built, even 300 stars
    // record nothing, yet the island stays bright and can be pressed.
    const Case cases[] = {
        {"stars exactly enough", 45, 45, 0, false, false, false, true, false, false, "ui/ribbon-teal", 2},
        {"one star short", 44, 45, 0, false, false, true, false, true, false, "ui/ribbon-purple", 0},
        {"bought with few stars", 3, 45, 119, true, false, false, true, false, false, "ui/ribbon-red", 0},
        {"every level at three stars", 120, 45, 120, true, false, false, true, false, true, "ui/ribbon-red", 0},
        {"being built", 300, 45, 0, false, true, false, true, false, false, "ui/ribbon-purple", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to 0 for each case: the first one records map 2, which would otherwise still be
        // there when the later cases expect 0.
        data::SaveManager::SetLastUnlockedMapID(0);
        data::SaveManager::SaveIsMapPurchased("Map02", c.bought);
        data::MapInfo record;
        record.TotalStarCount = c.mapStars;
        data::SaveManager::SaveMapInfo("Map02", data::SaveManager::kMapInfoVersion, record);
        OpenMap(2, c.required, c.building);
        common->profileInfo->TotalStars = c.stars;
        // Made only after the save, the requirements and the total stars are set, since the
        // following frame is the only one before the checks.
        MapButton& island = Island(2);
        Frames(1);
        engine::Object& sign = island.GetObject();
        // The tint belongs to the picture under the sign, hence the step up to the parent; the
        // sign has an Image of its own.
        EXPECT_EQ(sign.Parent()->Get<engine::Image>()->color, (c.dark ? MapButton::dark : MapButton::white).ToColor());
        EXPECT_EQ(sign.Get<engine::Button>()->interactable, c.interactable);
        EXPECT_EQ(sign.Find("StarCount")->ActiveSelf(), c.counter);
        EXPECT_EQ(sign.Find("CompletedBadge")->ActiveSelf(), c.badge);
        EXPECT_EQ(sign.Find("NameRibbon")->Get<engine::Image>()->sprite.value, c.ribbon);
        // The text is filled in even where the counter is hidden, so this holds for every case,
        // such as "44/45" for the one that is a star short.
        EXPECT_EQ(sign.Find("StarCount/Text")->Get<engine::Text>()->GetText(),
                  fmt::format("{}/{}", c.stars, c.required));
        EXPECT_EQ(data::SaveManager::GetLastUnlockedMapID(), c.lastReachable);
    }
}

TEST_F(MapButtonTest, TheFirstRestaurantIsBoughtWhenItsIslandStartsAndGetsARecord) {
    ASSERT_FALSE(data::SaveManager::GetIsMapPurchased("Map01"));
    Island(1);
    Frames(1);
    EXPECT_TRUE(data::SaveManager::GetIsMapPurchased("Map01"));
    EXPECT_TRUE(data::SaveManager::GetMapInfo("Map01", data::SaveManager::kMapInfoVersion));
    // Buying the first restaurant by itself does not count as reaching one by stars, so the record
    // stays at 0.
    EXPECT_EQ(data::SaveManager::GetLastUnlockedMapID(), 0);
}

// The Play button goes to the furthest restaurant bought, whatever was bought before it.
TEST_F(MapButtonTest, ThePlayButtonNamesTheHighestBoughtRestaurant) {
    EXPECT_EQ(world::LastLevelPlayButton::GetLastMapID(), 1) << "nothing bought yet";
    data::SaveManager::SaveIsMapPurchased("Map03", true);
    EXPECT_EQ(world::LastLevelPlayButton::GetLastMapID(), 3);
    // A lower restaurant saved later must not win: with maps 1, 3 and 5 bought the answer is 5,
    // though 2 and 4 are not.
    data::SaveManager::SaveIsMapPurchased("Map01", true);
    data::SaveManager::SaveIsMapPurchased("Map05", true);
    EXPECT_EQ(world::LastLevelPlayButton::GetLastMapID(), 5);
}

}  // namespace
