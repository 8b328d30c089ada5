/*
 * Maps each file's normalized path to one shared bundle, which Load adds and Unload and UnloadAll
 * unregister and drop.
 */
#include "BundleCache.h"

#include <filesystem>
#include <map>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<AssetBundle>> bundles;

// One key for every spelling of a path to the same file.
std::string KeyOf(const std::string& file) {
    std::error_code error;
    // The weak form accepts a path whose last parts don't exist; on an error the spelling given
    // serves as the key.
    const auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    return error ? file : canonical.string();
}

}  // namespace

std::shared_ptr<AssetBundle> BundleCache::Load(const std::string& file) {
    const std::string key = KeyOf(file);
    if (auto found = bundles.find(key); found != bundles.end()) return found->second;
    auto bundle = AssetBundle::Load(file);
    // Runs only after the load succeeded, so a load that throws leaves no entry and the next call
    // tries again.
    bundles.emplace(key, bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> BundleCache::Find(const std::string& file) {
    const auto found = bundles.find(KeyOf(file));
    return found == bundles.end() ? nullptr : found->second;
}

void BundleCache::Unload(const std::string& file) {
    const auto found = bundles.find(KeyOf(file));
    if (found == bundles.end()) return;
    // Comes before the erase, which may release the last reference to the bundle.
    found->second->Unregister();
    bundles.erase(found);
}

void BundleCache::UnloadAll() {
    for (auto& [key, bundle] : bundles) bundle->Unregister();
    bundles.clear();
}

std::vector<std::shared_ptr<AssetBundle>> BundleCache::Loaded() {
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    loaded.reserve(bundles.size());
    for (const auto& [key, bundle] : bundles) loaded.push_back(bundle);
    return loaded;
}

}  // namespace engine
