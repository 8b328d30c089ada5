#pragma once
// The item table of a map: what each food kind sells for and costs to upgrade, level by level.

#include <vector>

#include "FoodTypeData.h"

namespace data {

// One food kind of the item table. Lists are indexed by upgrade level.
struct ItemInfo {
    bool isNonUgradable = false;
    FoodTypeData ItemFoodType = FoodTypeData::Create(FoodType_Part1::Garbage, FoodType_Part2::_0);
    std::vector<FoodTypeData> upgradeTogetherList;
    std::vector<int> FirstDetail;  // the sale price at each level
    std::vector<int> SecondDetail;
    std::vector<int> PriceInCoins;
    std::vector<int> PriceInDiamonds;

    // Replaces both price lists by their scaled copies; the details stay.
    void MultiplyPrices(float multiplier);

    static void Describe(engine::Fields<ItemInfo>& fields);
};

// The design table "ItemInfoList" of a map.
struct ItemInfoList {
    std::vector<ItemInfo> ItemInfos;

    void Clone(const ItemInfoList& cloneFrom) { ItemInfos = cloneFrom.ItemInfos; }
    void MultiplyPrices(float multiplier);

    static void Describe(engine::Fields<ItemInfoList>& fields) { fields("ItemInfos", &ItemInfoList::ItemInfos); }
};

}  // namespace data
