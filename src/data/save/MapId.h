#pragma once
// The text form of a map's id in save keys, paths and reports.

#include <fmt/format.h>

#include <string>

namespace data {

class MapId {
public:
    // Maps are numbered 1 to this.
    static constexpr int kTotalMapCount = 5;

    // "Map01" for map 1.
    static std::string Text(int mapID) { return fmt::format("Map{:02}", mapID); }
};

}  // namespace data
