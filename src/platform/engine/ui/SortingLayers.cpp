/*
 * Looks names up by exact match, letter case included, so "default" is not known and gets index 0,
 * as "Default" does.
 */
#include "SortingLayers.h"

#include <algorithm>

namespace engine {

bool SortingLayers::Known(std::string_view name) {
    return std::ranges::find(kNames, name) != kNames.end();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? 0 : static_cast<int>(found - kNames.begin());
}

}  // namespace engine
