/*
 * Builds the group of a single extra and finds a group by its first kind alone, so the Plate_0
 * that the constructor puts second is never matched.
 */
#include "ItemData.h"

namespace data {

ItemTypeGroup::ItemTypeGroup(FoodTypeData foodTypeData)
    : ItemTypesList{foodTypeData, FoodTypeData::Create(FoodType_Part1::Plate, FoodType_Part2::_0)} {}

int ItemData::SearchItemInExtas(const FoodTypeData& foodTypeData) const {
    for (size_t i = 0; i < ExtraItemTypeGroups.size(); ++i) {
        const auto& kinds = ExtraItemTypeGroups[i].ItemTypesList;
        if (!kinds.empty() && kinds.front() == foodTypeData) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace data
