#pragma once
// The requirements of every map: its place in the unlock order, the stars, coins and diamonds it
// needs, its experience multiplier, its images and whether it is still being built.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace data {

// One map's row.
struct MapRequirements {
    int mapID = 0;
    int mapIndex = 0;  // 1-based place in the unlock order and on the world map
    int RequiredStar = 0;
    int RequiredCoin = 0;
    int RequiredDiamond = 0;
    float XPMultiplier = 0;
    engine::SpriteName mapButtonSprite;
    engine::SpriteName mapIntroductionSprite;
    bool isUnderConstruction = false;

    // Takes every value of `other` but the id and the images.
    void OverWriteValues(const MapRequirements& other);

    static void Describe(engine::Fields<MapRequirements>& fields);
};

// The table "Data/Common/MapRequirementsInfo", loaded once and kept for the run; remote
// modifiers change the run's copy.
class MapRequirementsInfo {
public:
    std::vector<MapRequirements> mapRequirementsArray;

    // The run's table, or null when the resource is missing.
    static MapRequirementsInfo* Instance();

    void Clone(const MapRequirementsInfo& other) { mapRequirementsArray = other.mapRequirementsArray; }

    int GetCoinByMapID(int mapID) const;
    int GetDiamondByMapID(int mapID) const;
    int GetStarByMapID(int mapID) const;
    float GetModifierByMapID(int mapID) const;
    int GetMapIndexByMapID(int mapID) const;
    int GetMapIDByMapIndex(int mapIndex) const;
    int GetStarByMapIndex(int mapIndex) const;
    // A map without a row is not built yet; a listed one is when its row says so.
    bool IsMapUnderConstruction(int mapID) const;
    int GetCoinByMapID(std::string_view mapID) const { return GetCoinByMapID(ConvertStringMapIDToInt(mapID)); }
    int GetDiamondByMapID(std::string_view mapID) const { return GetDiamondByMapID(ConvertStringMapIDToInt(mapID)); }
    // The number after "Map" (Map03 gives 3); 0 without "Map" or a number after it.
    static int ConvertStringMapIDToInt(std::string_view mapID);
    void OverwriteMapRequirementsWithRemoteConfig(int mapID, const MapRequirements& remote);

    static void Describe(engine::Fields<MapRequirementsInfo>& fields) {
        fields("mapRequirementsArray", &MapRequirementsInfo::mapRequirementsArray);
    }

private:
    const MapRequirements* ByID(int mapID) const;
    const MapRequirements* ByIndex(int mapIndex) const;
};

}  // namespace data
