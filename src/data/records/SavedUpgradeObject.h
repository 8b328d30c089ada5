#pragma once
// The key of a timed interior upgrade under way: the map and the interior object's type name.

#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace data {

// Has no equality of its own: lookups compare mapID and typeName.
struct SavedUpgradeObject {
    int mapID = 0;
    std::string typeName;

    SavedUpgradeObject() = default;
    SavedUpgradeObject(int mapID, std::string typeName) : mapID(mapID), typeName(std::move(typeName)) {}

    static void Describe(engine::Fields<SavedUpgradeObject>& fields) {
        fields("mapID", &SavedUpgradeObject::mapID)("typeName", &SavedUpgradeObject::typeName);
    }
};

}  // namespace data
