#pragma once
// A map's table from interior objects to their names: the menu term and the base name of
// their templates.

#include <string>
#include <vector>

#include "InteriorInfo.h"

namespace data {

struct InteriorTypeEntry {
    InteriorItemType interiorItemType = InteriorItemType::None;
    std::string interiorName;

    static void Describe(engine::Fields<InteriorTypeEntry>& fields) {
        fields("interiorItemType", &InteriorTypeEntry::interiorItemType)("interiorName",
                                                                         &InteriorTypeEntry::interiorName);
    }
};

// The design table "InteriorTypeMap" of a map.
struct InteriorTypeMap {
    std::vector<InteriorTypeEntry> interiorTypeEntries;

    void Clone(const InteriorTypeMap& cloneFrom) { interiorTypeEntries = cloneFrom.interiorTypeEntries; }

    static void Describe(engine::Fields<InteriorTypeMap>& fields) {
        fields("interiorTypeEntries", &InteriorTypeMap::interiorTypeEntries);
    }
};

}  // namespace data
