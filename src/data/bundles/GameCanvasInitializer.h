#pragma once
// The game canvas of a map, the kitchen and dining room a level is played in: from the map's
// downloaded canvas bundle when loaded, otherwise from "GameCanvas/Map01".

#include <string_view>

#include "engine/scene/SceneFiles.h"

namespace data {

class GameCanvasInitializer {
public:
    static const engine::Template* LoadCanvas(int mapID);
    static const engine::Template* LoadCanvas(std::string_view mapIDString);
    static const engine::Template* AssetBundleLoadCanvas(int mapID);
    static const engine::Template* ResourceLoadCanvas(int mapID);
    // The first run of decimal digits as a number (Map03 gives 3); -1 without digits or when
    // they do not fit an int.
    static int ConvertStringMapIDToInt(std::string_view stringMapID);
};

}  // namespace data
