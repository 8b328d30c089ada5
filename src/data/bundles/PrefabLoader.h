#pragma once
// Object templates of a map, from its downloaded template bundle when one is loaded, otherwise
// from the templates that ship with the game.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/scene/SceneFiles.h"

namespace data {

class PrefabLoader {
public:
    // An interior template from "Prefabs/Interiors/NAME"; otherwise the map's template NAME from
    // the bundle "map01_prefabs" when loaded, else from "Prefabs/Map01/NAME". Null when missing.
    static const engine::Template* LoadPrefab(int mapID, std::string_view data, bool isInterior);
    static const engine::Template* AssetBundleLoadPrefab(int mapID, std::string_view data);
    static const engine::Template* ResourceLoadPrefab(int mapID, std::string_view data);
    static const engine::Template* ResourceLoadPrefab(std::string_view filePath);

    // A template of a loaded bundle by asset name, read once; null when missing or unreadable.
    static const engine::Template* FromBundle(const std::shared_ptr<engine::AssetBundle>& bundle,
                                              std::string_view name);
    // The loaded bundle of that name, such as "map01_prefabs", or null.
    static std::shared_ptr<engine::AssetBundle> MapBundle(const std::string& name);
};

}  // namespace data
