/*
 * Serves object templates from two places and caches those read from bundles. LoadPrefab picks the
 * source: interiors and maps without a loaded bundle go to the shipped files, other maps to their
 * bundle through FromBundle. The bundle cache is shared by all callers, and a template taken from
 * it stays owned there. Load errors end here as a log entry and a null result.
 */
#include "PrefabLoader.h"

#include <map>

#include "LoadAssets.h"
#include "ParsedAssets.h"
#include "engine/core/Log.h"

namespace data {

namespace {

// Templates read from bundles, by bundle and name; they go with the bundles when those reload.
struct BundleTemplate {
    // Holding the bundle keeps its address from being reused, and the cache key is built from that
    // address.
    std::shared_ptr<engine::AssetBundle> owner;
    std::unique_ptr<engine::Template> loaded;
};
std::map<std::string, BundleTemplate> bundleTemplates;

}  // namespace

std::shared_ptr<engine::AssetBundle> PrefabLoader::MapBundle(const std::string& name) {
    const LoadAssets* loader = LoadAssets::Instance();
    return loader ? loader->FindBundle(name) : nullptr;
}

const engine::Template* PrefabLoader::LoadPrefab(int mapID, std::string_view data, bool isInterior) {
    if (isInterior) return ResourceLoadPrefab(fmt::format("Prefabs/Interiors/{}", data));
    // Map 3 looks for "map03_prefabs". Once that bundle is loaded it alone decides: a template it
    // lacks gives null, with no second try in the shipped files.
    if (MapBundle(fmt::format("map{:02}_prefabs", mapID))) return AssetBundleLoadPrefab(mapID, data);
    return ResourceLoadPrefab(mapID, data);
}

const engine::Template* PrefabLoader::AssetBundleLoadPrefab(int mapID, std::string_view data) {
    auto bundle = MapBundle(fmt::format("map{:02}_prefabs", mapID));
    return bundle ? FromBundle(bundle, data) : nullptr;
}

const engine::Template* PrefabLoader::ResourceLoadPrefab(int mapID, std::string_view data) {
    return ResourceLoadPrefab(fmt::format("Prefabs/Map{:02}/{}", mapID, data));
}

const engine::Template* PrefabLoader::ResourceLoadPrefab(std::string_view filePath) {
    try {
        return engine::SceneFiles::LoadTemplate(filePath);
    } catch (const engine::LoadError& error) {
        engine::Log::Error("PrefabLoader: {}", error.what());
        return nullptr;
    }
}

const engine::Template* PrefabLoader::FromBundle(const std::shared_ptr<engine::AssetBundle>& bundle,
                                                 std::string_view name) {
    // The bundle must not be null, because it is dereferenced below.
    const std::string key = fmt::format("{}:{}", static_cast<const void*>(bundle.get()), name);
    auto& kept = bundleTemplates[key];
    if (kept.loaded && kept.owner == bundle) return kept.loaded.get();
    // A failed read leaves this entry empty, so the next call tries again.
    kept = {};
    auto node = ParsedAssets::BundleNode(*bundle, name);
    if (!node) return nullptr;
    if (node->tag != "Object") {
        engine::Log::Error("PrefabLoader: {}: a template's root element must be <Object>", node->Where());
        return nullptr;
    }
    try {
        kept.loaded = std::make_unique<engine::Template>(bundle->Name() + "/" + std::string(name),
                                                         engine::SceneFiles::Resolve(*node));
    } catch (const engine::LoadError& error) {
        engine::Log::Error("PrefabLoader: {}", error.what());
        return nullptr;
    }
    kept.owner = bundle;
    return kept.loaded.get();
}

}  // namespace data
