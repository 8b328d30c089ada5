#pragma once
// Packs a folder of assets into an asset bundle.

#include <string>
#include <vector>

namespace tools {

// Writes every file below a folder into a zip under its path relative to the folder, in path
// order and with a fixed time stamp, so that the same folder always gives the same bytes. Hidden
// files (names that start with a dot) stay out.
class BundlePacker {
public:
    // The paths packed; throws std::runtime_error naming the cause when the bundle cannot be written.
    // The bundle carries the file's name as its own.
    static std::vector<std::string> Pack(const std::string& folder, const std::string& bundle);
    // Packs one map of an assets folder into its three bundles in `bundleDir`: map01_data with
    // Data/Map01/, map01_prefabs with Prefabs/Map01/ and map01_canvas with GameCanvas/Map01.xml,
    // each under its resource path. Returns the bundles' names.
    static std::vector<std::string> PackMap(const std::string& assets, int mapID, const std::string& bundleDir);

private:
    static void PackFiles(const std::string& root, const std::vector<std::string>& paths, const std::string& bundle,
                          const std::string& name);
};

}  // namespace tools
