/*
 * Checks the values and records behind the design tables: food kinds as text and as hash keys,
 * strict reading from XML, price scaling, and the search for extras in an order. The tests build
 * their data in place, in memory or from one-element XML strings, and Kind is the shorthand they
 * share for making a food kind. Lenient parsing with a fallback and strict record reading are
 * tested apart, since the same text can pass one and be refused by the other.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unordered_map>

#include "data/tables/FoodTypeData.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemInfo.h"
#include "data/tables/UpgradePrices.h"
#include "engine/core/Node.h"

using namespace data;

namespace {

FoodTypeData Kind(FoodType_Part1 part1, FoodType_Part2 part2) {
    return FoodTypeData::Create(part1, part2);
}

TEST(FoodTypeDataTest, TextFormReadsBackAndBadTextFallsBack) {
    EXPECT_EQ(Kind(FoodType_Part1::Plate, FoodType_Part2::_3).ToString(), "Plate_3");
    EXPECT_EQ(Kind(FoodType_Part1::BurnablePlate, FoodType_Part2::_2).ToString(), "BurnablePlate_2");
    // The number 12 is written straight after the name, without the underscore that the named
    // second parts have.
    EXPECT_EQ(Kind(FoodType_Part1::Plate, static_cast<FoodType_Part2>(12)).ToString(), "Plate12");
    struct Case {
        const char* text;
        FoodTypeData expected;
    };
    // The two halves are read independently and without regard to case. A missing or unreadable
    // second part becomes _0, and an unknown first part becomes the fallback, so "Unknown_2" gives
    // Garbage but keeps its _2. Whatever follows a second underscore is dropped.
    const Case cases[] = {
        {"Plate_3", Kind(FoodType_Part1::Plate, FoodType_Part2::_3)},
        {"drink_1", Kind(FoodType_Part1::Drink, FoodType_Part2::_1)},
        {"Plate", Kind(FoodType_Part1::Plate, FoodType_Part2::_0)},
        {"Plate_x", Kind(FoodType_Part1::Plate, FoodType_Part2::_0)},
        {"Unknown_2", Kind(FoodType_Part1::Garbage, FoodType_Part2::_2)},
        {"", Kind(FoodType_Part1::Garbage, FoodType_Part2::_0)},
        {"_5", Kind(FoodType_Part1::Garbage, FoodType_Part2::_5)},
        {"Food_4_9", Kind(FoodType_Part1::Food, FoodType_Part2::_4)},
    };
    for (const auto& c : cases) EXPECT_EQ(FoodTypeData::Parse(c.text, FoodType_Part1::Garbage), c.expected) << c.text;
}

TEST(FoodTypeDataTest, BothPartsMakeTheKey) {
    std::unordered_map<FoodTypeData, int> prices;
    prices[Kind(FoodType_Part1::Food, FoodType_Part2::_1)] = 1;
    prices[Kind(FoodType_Part1::Food, FoodType_Part2::_2)] = 2;
    // The same key as the first insert, so 3 replaces 1 and the map stays at two entries. Food_1
    // and Food_2 differ in the second part alone, so hashing and equality have to look at both.
    prices[Kind(FoodType_Part1::Food, FoodType_Part2::_1)] = 3;
    EXPECT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[Kind(FoodType_Part1::Food, FoodType_Part2::_1)], 3);
}

TEST(FoodTypeDataTest, TablesTakeOnlyExactKinds) {
    auto node = engine::ParseXml("<ItemInfo ItemFoodType='Food_2' upgradeTogetherList='Drink_0, Tap_9'/>", "t");
    ItemInfo item;
    engine::ReadRecord(item, node);
    EXPECT_EQ(item.ItemFoodType, Kind(FoodType_Part1::Food, FoodType_Part2::_2));
    EXPECT_EQ(item.upgradeTogetherList.size(), 2u);
    // Refused in turn: no second part, a lower-case name with the number 12, a misspelt first
    // part, and a part too many. Parse would turn "Food" into Food with _0, but a record must not.
    for (const char* bad : {"Food", "food_12", "Fod_1", "Food_1_2"}) {
        auto wrong = engine::ParseXml(fmt::format("<ItemInfo ItemFoodType='{}'/>", bad), "t");
        EXPECT_THROW(engine::ReadRecord(item, wrong), engine::LoadError) << bad;
    }
}

TEST(UpgradePricesTest, PricesFloorToTensAndTheSourceStays) {
    // Scaling comes first and the cut to a multiple of ten second: 125 * 1.5 = 187.5 gives 180,
    // and 9 * 1.5 = 13.5 gives 10.
    EXPECT_EQ(UpgradePrices::Multiply({125, 100, 95, 9}, 1.5f), (std::vector<int>{180, 150, 140, 10}));
    // A factor of one still floors, so 9 becomes 0.
    EXPECT_EQ(UpgradePrices::Multiply({125, 95, 25, 9}, 1.0f), (std::vector<int>{120, 90, 20, 0}));
    EXPECT_EQ(UpgradePrices::Multiply({15}, 0.5f), std::vector<int>{0});
    EXPECT_EQ(UpgradePrices::Multiply({130, 35}, 1.25f), (std::vector<int>{160, 40}));

    ItemInfoList asset;
    asset.ItemInfos.resize(1);
    asset.ItemInfos[0].PriceInCoins = {125};
    asset.ItemInfos[0].PriceInDiamonds = {100};
    asset.ItemInfos[0].FirstDetail = {7};
    asset.ItemInfos[0].upgradeTogetherList = {Kind(FoodType_Part1::Drink, FoodType_Part2::_1)};
    ItemInfoList copy;
    // Clone has to copy the price lists themselves: the scaling below changes the copy, and the
    // asset must still hold 125 at the end.
    copy.Clone(asset);
    copy.MultiplyPrices(1.5f);
    EXPECT_EQ(copy.ItemInfos[0].PriceInCoins, std::vector<int>{180});
    EXPECT_EQ(copy.ItemInfos[0].PriceInDiamonds, std::vector<int>{150});
    // Not a price, so it keeps its 7; scaling would have made it 10.
    EXPECT_EQ(copy.ItemInfos[0].FirstDetail, std::vector<int>{7});
    EXPECT_EQ(copy.ItemInfos[0].upgradeTogetherList, asset.ItemInfos[0].upgradeTogetherList);
    EXPECT_EQ(asset.ItemInfos[0].PriceInCoins, std::vector<int>{125});
}

TEST(ItemDataTest, ExtrasAreFoundByTheirFirstKindPastEmptyGroups) {
    const auto drink = Kind(FoodType_Part1::Drink, FoodType_Part2::_2);
    const ItemTypeGroup group(drink);
    // The constructor adds Plate_0 behind the kind it is given.
    EXPECT_EQ(group.ItemTypesList, (std::vector<FoodTypeData>{drink, Kind(FoodType_Part1::Plate, FoodType_Part2::_0)}));
    ItemData order;
    EXPECT_EQ(order.SearchItemInExtas(drink), -1);
    order.ExtraItemTypeGroups = {ItemTypeGroup(), group};
    // The empty group keeps its place in the count, so the match is at index 1.
    EXPECT_EQ(order.SearchItemInExtas(drink), 1);
    // Plate_0 is in the group, but second, and the search compares the first kind alone.
    EXPECT_EQ(order.SearchItemInExtas(Kind(FoodType_Part1::Plate, FoodType_Part2::_0)), -1);
}

}  // namespace
