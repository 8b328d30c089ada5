/*
 * Checks the table that links a map's id, its position on the world map and the requirements for
 * opening it. Lookups go by number, by position or by a text id such as "Map04", which is first
 * turned into a number. A miss answers 1 and logs an error, so callers get a usable value. Remote
 * values overwrite a listed row but leave its id and images in place.
 */
#include "data/maps/MapRequirementsInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace data;

namespace {

// Ids and positions differ on purpose in the second row, id 4 at position 2, so a lookup that
// mixed up the two would give a wrong answer.
MapRequirementsInfo Table() {
    MapRequirementsInfo table;
    table.mapRequirementsArray.resize(2);
    table.mapRequirementsArray[0].mapID = 1;
    table.mapRequirementsArray[0].mapIndex = 1;
    table.mapRequirementsArray[1].mapID = 4;
    table.mapRequirementsArray[1].mapIndex = 2;
    table.mapRequirementsArray[1].RequiredCoin = 5000;
    table.mapRequirementsArray[1].XPMultiplier = 1.5f;
    table.mapRequirementsArray[1].RequiredStar = 30;
    table.mapRequirementsArray[1].isUnderConstruction = true;
    return table;
}

TEST(MapRequirementsInfoTest, LookupsByIdAndIndexAndTheirFallback) {
    const auto table = Table();
    EXPECT_EQ(table.GetMapIndexByMapID(4), 2);
    EXPECT_EQ(table.GetMapIDByMapIndex(2), 4);
    EXPECT_EQ(table.GetStarByMapIndex(2), 30);
    EXPECT_EQ(table.GetCoinByMapID("Map04"), 5000);
    EXPECT_FLOAT_EQ(table.GetModifierByMapID(4), 1.5f);
    // The count starts from zero here, so the four errors at the end belong to the four misses
    // below. "map04" is one of them, because the prefix is matched with its capital letter.
    engine::Log::ResetCounts();
    EXPECT_EQ(table.GetMapIndexByMapID(3), 1);
    EXPECT_EQ(table.GetMapIDByMapIndex(9), 1);
    EXPECT_EQ(table.GetStarByMapIndex(0), 1);
    EXPECT_EQ(table.GetCoinByMapID("map04"), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 4);
}

// Map 7 has no row and counts as under construction, so an unknown map is treated as closed and
// not as open.
TEST(MapRequirementsInfoTest, OnlyAListedMapThatIsNotFlaggedIsBuilt) {
    const auto table = Table();
    EXPECT_FALSE(table.IsMapUnderConstruction(1));
    EXPECT_TRUE(table.IsMapUnderConstruction(4));
    EXPECT_TRUE(table.IsMapUnderConstruction(7));
}

// The whole rest of the text must be a number: "Map5x" gives 0 and not 5, and so do a missing
// number and a lower-case prefix.
TEST(MapRequirementsInfoTest, TextIdsReadTheNumberAfterMap) {
    EXPECT_EQ(MapRequirementsInfo::ConvertStringMapIDToInt("Map05"), 5);
    EXPECT_EQ(MapRequirementsInfo::ConvertStringMapIDToInt("map05"), 0);
    EXPECT_EQ(MapRequirementsInfo::ConvertStringMapIDToInt("Map"), 0);
    EXPECT_EQ(MapRequirementsInfo::ConvertStringMapIDToInt("Map5x"), 0);
}

TEST(MapRequirementsInfoTest, RemoteValuesKeepTheIdAndTheImages) {
    auto table = Table();
    table.mapRequirementsArray[1].mapButtonSprite.value = "world/island";
    // The remote row carries id 9 and no position. The row keeps its id 4, but its position is
    // taken over like any other value and becomes 0.
    MapRequirements remote;
    remote.mapID = 9;
    remote.RequiredCoin = 700;
    table.OverwriteMapRequirementsWithRemoteConfig(4, remote);
    // Map 3 has no row, so this call adds and changes nothing.
    table.OverwriteMapRequirementsWithRemoteConfig(3, remote);
    const auto& row = table.mapRequirementsArray[1];
    EXPECT_EQ(row.mapID, 4);
    EXPECT_EQ(row.mapIndex, 0);
    EXPECT_EQ(row.RequiredCoin, 700);
    EXPECT_EQ(row.mapButtonSprite.value, "world/island");
    EXPECT_EQ(table.mapRequirementsArray[0].mapIndex, 1);
}

}  // namespace
