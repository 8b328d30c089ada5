/*
 * Loads the map requirements table on first use and answers lookups in it by map id or by unlock
 * position. The lookups scan the rows in order and take the first match; the number getters log an
 * error and return a fixed fallback when no row matches. Remote changes are written into the same
 * rows in memory, so later lookups see them, including those by position, since a change can move
 * a map to another position.
 */
#include "MapRequirementsInfo.h"

#include <charconv>

#include "engine/assets/Records.h"
#include "engine/core/Log.h"

namespace data {

namespace {

constexpr std::string_view kTablePath = "Data/Common/MapRequirementsInfo";
// Callers can't tell this fallback from a real 1 in the table except by the logged error.
constexpr int kUnknownMapValue = 1;

std::unique_ptr<MapRequirementsInfo> table;
bool loaded = false;

void LogInvalidID() {
    engine::Log::Error("MapID is NOT valid!");
}

void LogInvalidIndex() {
    engine::Log::Error("MapIndex is NOT valid!");
}

}  // namespace

// The row keeps its own id, so it is still found under that id afterwards, whatever id `other`
// carries.
void MapRequirements::OverWriteValues(const MapRequirements& other) {
    mapIndex = other.mapIndex;
    RequiredStar = other.RequiredStar;
    RequiredCoin = other.RequiredCoin;
    RequiredDiamond = other.RequiredDiamond;
    XPMultiplier = other.XPMultiplier;
    isUnderConstruction = other.isUnderConstruction;
}

void MapRequirements::Describe(engine::Fields<MapRequirements>& fields) {
    fields("mapID", &MapRequirements::mapID)("mapIndex", &MapRequirements::mapIndex)(
        "RequiredStar", &MapRequirements::RequiredStar)("RequiredCoin", &MapRequirements::RequiredCoin)(
        "RequiredDiamond", &MapRequirements::RequiredDiamond)("XPMultiplier", &MapRequirements::XPMultiplier)(
        "mapButtonSprite", &MapRequirements::mapButtonSprite)(
        "mapIntroductionSprite", &MapRequirements::mapIntroductionSprite)("isUnderConstruction",
                                                                          &MapRequirements::isUnderConstruction);
}

MapRequirementsInfo* MapRequirementsInfo::Instance() {
    if (loaded) return table.get();
    // Set before the load, so a failed load is not tried again: later calls return null without
    // logging.
    loaded = true;
    std::optional<MapRequirementsInfo> asset;
    try {
        asset = engine::Records::Load<MapRequirementsInfo>(kTablePath);
    } catch (const engine::LoadError& error) {
        // After a failed load `asset` is still empty, so the check below logs its message as well
        // and returns null.
        engine::Log::Error("MapRequirementsInfo: {}", error.what());
    }
    if (!asset) {
        engine::Log::Error("Missing file Resources/Data/Common/MapRequirementsInfo");
        return nullptr;
    }
    table = std::make_unique<MapRequirementsInfo>();
    table->Clone(*asset);
    return table.get();
}

const MapRequirements* MapRequirementsInfo::ByID(int mapID) const {
    for (const auto& row : mapRequirementsArray)
        if (row.mapID == mapID) return &row;
    return nullptr;
}

const MapRequirements* MapRequirementsInfo::ByIndex(int mapIndex) const {
    for (const auto& row : mapRequirementsArray)
        if (row.mapIndex == mapIndex) return &row;
    return nullptr;
}

int MapRequirementsInfo::GetCoinByMapID(int mapID) const {
    if (const auto* row = ByID(mapID)) return row->RequiredCoin;
    LogInvalidID();
    return kUnknownMapValue;
}

int MapRequirementsInfo::GetDiamondByMapID(int mapID) const {
    if (const auto* row = ByID(mapID)) return row->RequiredDiamond;
    LogInvalidID();
    return kUnknownMapValue;
}

int MapRequirementsInfo::GetStarByMapID(int mapID) const {
    if (const auto* row = ByID(mapID)) return row->RequiredStar;
    LogInvalidID();
    return kUnknownMapValue;
}

float MapRequirementsInfo::GetModifierByMapID(int mapID) const {
    if (const auto* row = ByID(mapID)) return row->XPMultiplier;
    LogInvalidID();
    return kUnknownMapValue;
}

int MapRequirementsInfo::GetMapIndexByMapID(int mapID) const {
    if (const auto* row = ByID(mapID)) return row->mapIndex;
    LogInvalidIndex();
    return kUnknownMapValue;
}

int MapRequirementsInfo::GetMapIDByMapIndex(int mapIndex) const {
    if (const auto* row = ByIndex(mapIndex)) return row->mapID;
    LogInvalidIndex();
    return kUnknownMapValue;
}

int MapRequirementsInfo::GetStarByMapIndex(int mapIndex) const {
    if (const auto* row = ByIndex(mapIndex)) return row->RequiredStar;
    LogInvalidIndex();
    return kUnknownMapValue;
}

bool MapRequirementsInfo::IsMapUnderConstruction(int mapID) const {
    const auto* row = ByID(mapID);
    return !row || row->isUnderConstruction;
}

// Cuts the first "Map" out and parses what is left as one decimal number: Map03 leaves "03" and
// gives 3.
int MapRequirementsInfo::ConvertStringMapIDToInt(std::string_view mapID) {
    constexpr std::string_view kPrefix = "Map";
    const size_t at = mapID.find(kPrefix);
    if (at == std::string_view::npos) return 0;
    std::string rest(mapID.substr(0, at));
    rest += mapID.substr(at + kPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole rest must be used up by the number: Map3b stops at the b and gives 0, as do an
    // empty rest and a number too large for an int.
    if (error != std::errc() || end != rest.data() + rest.size()) return 0;
    return number;
}

void MapRequirementsInfo::OverwriteMapRequirementsWithRemoteConfig(int mapID, const MapRequirements& remote) {
    for (auto& row : mapRequirementsArray) {
        // Stops at the first row with the id, the same one ByID finds; an id without a row changes
        // nothing.
        if (row.mapID != mapID) continue;
        row.OverWriteValues(remote);
        return;
    }
}

}  // namespace data
