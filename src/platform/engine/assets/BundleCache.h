#pragma once
// The loaded asset bundles, by file, so that each file is read once.

#include <memory>
#include <string>
#include <vector>

#include "AssetBundle.h"

namespace engine {

// Keeps loaded bundles by their file's full path until unloaded.
class BundleCache {
public:
    // The bundle of a file, loaded on first use; throws a LoadError when it cannot be read.
    static std::shared_ptr<AssetBundle> Load(const std::string& file);
    // The loaded bundle of a file, or null.
    static std::shared_ptr<AssetBundle> Find(const std::string& file);
    // Takes a bundle out of the asset sources and the cache; assets already read stay as they are.
    static void Unload(const std::string& file);
    static void UnloadAll();
    static std::vector<std::shared_ptr<AssetBundle>> Loaded();
};

}  // namespace engine
