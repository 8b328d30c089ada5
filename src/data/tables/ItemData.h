#pragma once
// One ordered item of a customer: the food kinds it is made of and the optional extras.

#include <vector>

#include "FoodTypeData.h"

namespace data {

// A group of extra kinds; the first names the group.
struct ItemTypeGroup {
    std::vector<FoodTypeData> ItemTypesList;

    ItemTypeGroup() = default;
    // The group of one extra served on a plain plate: the kind, then Plate_0.
    explicit ItemTypeGroup(FoodTypeData foodTypeData);

    static void Describe(engine::Fields<ItemTypeGroup>& fields) {
        fields("ItemTypesList", &ItemTypeGroup::ItemTypesList);
    }
};

struct ItemData {
    std::vector<FoodTypeData> NewItemTypesEnum;
    std::vector<ItemTypeGroup> ExtraItemTypeGroups;

    // The index of the first extra group named by the kind; -1 when none is. Empty groups are passed over.
    int SearchItemInExtas(const FoodTypeData& foodTypeData) const;

    static void Describe(engine::Fields<ItemData>& fields) {
        fields("NewItemTypesEnum", &ItemData::NewItemTypesEnum)("ExtraItemTypeGroups", &ItemData::ExtraItemTypeGroups);
    }
};

}  // namespace data
