#pragma once
// A map's table from food kinds to the base names of their templates and terms.

#include <string>
#include <vector>

#include "FoodTypeData.h"

namespace data {

// One food kind of a map and its template base name.
struct FoodTypeEntry {
    std::string prefabName;
    FoodTypeData foodData;

    static void Describe(engine::Fields<FoodTypeEntry>& fields) {
        fields("prefabName", &FoodTypeEntry::prefabName)("foodData", &FoodTypeEntry::foodData);
    }
};

// The design table "FoodTypeMap" of a map.
struct FoodTypeMap {
    std::vector<FoodTypeEntry> foodTypeEntries;

    void Clone(const FoodTypeMap& cloneFrom) { foodTypeEntries = cloneFrom.foodTypeEntries; }

    static void Describe(engine::Fields<FoodTypeMap>& fields) {
        fields("foodTypeEntries", &FoodTypeMap::foodTypeEntries);
    }
};

}  // namespace data
