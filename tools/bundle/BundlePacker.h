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
    static std::vector<std::string> Pack(const std::string& folder, const std::string& bundle);
};

}  // namespace tools
