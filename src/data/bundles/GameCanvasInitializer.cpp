/*
 * Builds bundle and resource names from a map number and loads the canvas found under them; text
 * forms of the number are first reduced to an int.
 */
#include "GameCanvasInitializer.h"

#include <charconv>

#include "PrefabLoader.h"

namespace data {

namespace {

constexpr int kNoMapID = -1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

const engine::Template* GameCanvasInitializer::LoadCanvas(int mapID) {
    // The bundle's presence alone decides: once it is there, the resource canvas is not tried. The
    // number is padded to two digits, so 3 gives map03_canvas and 12 gives map12_canvas.
    if (PrefabLoader::MapBundle(fmt::format("map{:02}_canvas", mapID))) return AssetBundleLoadCanvas(mapID);
    return ResourceLoadCanvas(mapID);
}

const engine::Template* GameCanvasInitializer::LoadCanvas(std::string_view mapIDString) {
    return LoadCanvas(ConvertStringMapIDToInt(mapIDString));
}

const engine::Template* GameCanvasInitializer::AssetBundleLoadCanvas(int mapID) {
    auto bundle = PrefabLoader::MapBundle(fmt::format("map{:02}_canvas", mapID));
    return bundle ? PrefabLoader::FromBundle(bundle, fmt::format("Map{:02}", mapID)) : nullptr;
}

const engine::Template* GameCanvasInitializer::ResourceLoadCanvas(int mapID) {
    return PrefabLoader::ResourceLoadPrefab(fmt::format("GameCanvas/Map{:02}", mapID));
}

int GameCanvasInitializer::ConvertStringMapIDToInt(std::string_view stringMapID) {
    size_t start = 0;
    while (start < stringMapID.size() && !IsDigit(stringMapID[start])) ++start;
    size_t end = start;
    while (end < stringMapID.size() && IsDigit(stringMapID[end])) ++end;
    if (start == end) return kNoMapID;
    int number = 0;
    const auto [last, error] = std::from_chars(stringMapID.data() + start, stringMapID.data() + end, number);
    // Digits too large for an int, such as 99999999999, make from_chars report an error and end as
    // -1, like text without digits.
    return error == std::errc() ? number : kNoMapID;
}

}  // namespace data
