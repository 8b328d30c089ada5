// The first restaurant's level table against what its kitchen and its guided levels rely on:
// orders name only dishes the kitchen has by then, guided levels open with the taught dish, and
// every first goal can be reached by serving what the level asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/bundles/ParsedAssets.h"
#include "data/maps/DataManager.h"
#include "data/tables/FoodTypeMap.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace data;
using level::MainTarget;
using level::SecondaryTarget;

namespace {

constexpr int kMap = 1;
constexpr int kLevelCount = 40;
constexpr int kLargestTipPercent = 28;

FoodTypeData Kind(const char* text) {
    FoodTypeData kind;
    EXPECT_TRUE(FoodTypeData::TryParseExact(text, kind)) << text;
    return kind;
}

std::string Names(const ItemData& item) {
    std::string text;
    for (const auto& kind : item.NewItemTypesEnum) text += (text.empty() ? "" : ", ") + kind.ToString();
    return text;
}

class MorningFerryLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        ParsedAssets::Clear();
        levels = DataManager::LoadData<LevelInfoList>(kMap, "LevelInfoList");
        items = DataManager::LoadData<ItemInfoList>(kMap, "ItemInfoList");
        foods = DataManager::LoadData<FoodTypeMap>(kMap, "FoodTypeMap");
        const auto unlocks = DataManager::LoadData<LevelBasedUpgradeInfo>(kMap, "LevelBasedUpgradables");
        ASSERT_TRUE(levels && items && foods && unlocks);
        for (const auto& row : unlocks->LevelBasedItems) unlockLevel[row.ItemType.ToString()] = row.itemValue;
    }
    void TearDown() override { engine::Engine::Reset(); }

    int UnlockLevel(const FoodTypeData& kind) const {
        const auto found = unlockLevel.find(kind.ToString());
        return found == unlockLevel.end() ? 1 : found->second;
    }

    // What an item sells for at level 1, plate and contents together.
    // What the ordered dish sells for once every part of it is at its top level.
    int PriceAtTopLevel(const ItemData& item) const {
        int price = 0;
        for (const auto& kind : item.NewItemTypesEnum) {
            const auto row = std::find_if(items->ItemInfos.begin(), items->ItemInfos.end(),
                                          [&](const ItemInfo& info) { return info.ItemFoodType == kind; });
            if (row != items->ItemInfos.end()) price += row->FirstDetail.back();
        }
        return price;
    }

    std::shared_ptr<const LevelInfoList> levels;
    std::shared_ptr<const ItemInfoList> items;
    std::shared_ptr<const FoodTypeMap> foods;
    std::map<std::string, int> unlockLevel;
};

TEST_F(MorningFerryLevelsTest, OrdersNameOnlyDishesTheKitchenHasByThen) {
    ASSERT_EQ(levels->LevelList.size(), static_cast<size_t>(kLevelCount));
    std::set<std::string> templated;
    for (const auto& entry : foods->foodTypeEntries) templated.insert(entry.foodData.ToString());
    for (int number = 1; number <= kLevelCount; ++number) {
        const auto& level = levels->LevelList[number - 1];
        SCOPED_TRACE("level " + std::to_string(number));
        ASSERT_FALSE(level.CustomerDatas.empty());
        float previous = 0;
        for (const auto& customer : level.CustomerDatas) {
            // A guest due before the first second walks in ahead of the guided steps.
            EXPECT_GE(customer.CustomerCreationTime, 1.0f);
            EXPECT_GE(customer.CustomerCreationTime, previous);
            previous = customer.CustomerCreationTime;
            EXPECT_GE(customer.AcceptedItems.size(), 1u);
            EXPECT_LE(customer.AcceptedItems.size(), 3u);
            for (const auto& item : customer.AcceptedItems) {
                ASSERT_FALSE(item.NewItemTypesEnum.empty());
                for (const auto& kind : item.NewItemTypesEnum) {
                    EXPECT_TRUE(templated.count(kind.ToString())) << kind.ToString() << " has no template";
                    EXPECT_LE(UnlockLevel(kind), number) << Names(item);
                }
            }
        }
    }
}

TEST_F(MorningFerryLevelsTest, GuidedLevelsOpenWithTheTaughtDishAlone) {
    struct Guided {
        int level;
        std::vector<std::vector<const char*>> firstOrders;
    };
    const std::vector<Guided> guided = {
        {1, {{"Plate_0", "Food_0"}, {"Drink_0"}}},
        {3, {{"Plate_0", "Food_0", "Ingredient_0"}}},
        {5, {{"Plate_1", "Food_1"}}},
        {8, {{"SideFood_0"}}},
        {13, {{"ReadyToServe_0"}}},
    };
    for (const auto& lesson : guided) {
        SCOPED_TRACE("level " + std::to_string(lesson.level));
        const auto& customers = levels->LevelList[lesson.level - 1].CustomerDatas;
        ASSERT_GE(customers.size(), lesson.firstOrders.size());
        for (size_t i = 0; i < lesson.firstOrders.size(); ++i) {
            ASSERT_EQ(customers[i].AcceptedItems.size(), 1u) << "guest " << i + 1;
            std::vector<FoodTypeData> expected;
            for (const char* text : lesson.firstOrders[i]) expected.push_back(Kind(text));
            EXPECT_EQ(customers[i].AcceptedItems[0].NewItemTypesEnum, expected) << "guest " << i + 1;
        }
        EXPECT_TRUE(levels->LevelList[lesson.level - 1].targetGroups[0].additionalTargets.empty());
    }
}

TEST_F(MorningFerryLevelsTest, EveryGoalCanBeReachedByServingTheLevel) {
    std::set<MainTarget> mainGoals;
    std::set<SecondaryTarget> secondaryGoals;
    for (int number = 1; number <= kLevelCount; ++number) {
        const auto& level = levels->LevelList[number - 1];
        SCOPED_TRACE("level " + std::to_string(number));
        int customers = static_cast<int>(level.CustomerDatas.size());
        int orders = 0;
        int money = 0;
        int withTips = 0;  // every guest served while happy leaves the largest tip
        for (const auto& customer : level.CustomerDatas) {
            orders += static_cast<int>(customer.AcceptedItems.size());
            int order = 0;
            for (const auto& item : customer.AcceptedItems) order += PriceAtTopLevel(item);
            money += order;
            withTips += order + (order * kLargestTipPercent + 99) / 100;
        }
        ASSERT_EQ(level.targetGroups.size(), 3u);
        int previousShare = 0;
        for (size_t round = 0; round < 3; ++round) {
            const auto& group = level.targetGroups[round];
            EXPECT_EQ(static_cast<size_t>(group.starDifficulty), round);
            EXPECT_GT(group.targetValue, 0);
            mainGoals.insert(group.target);
            secondaryGoals.insert(group.additionalTargets.begin(), group.additionalTargets.end());
            const int reachable = group.target == MainTarget::Coin    ? withTips
                                  : group.target == MainTarget::Order ? orders
                                                                      : customers;
            EXPECT_LE(group.targetValue, reachable) << "round " << round + 1;
            // Later rounds never ask for a smaller share of what the level offers.
            const int share = group.targetValue * 1000 / reachable;
            if (round > 0 && group.target == level.targetGroups[round - 1].target) {
                EXPECT_GE(share, previousShare);
            }
            previousShare = share;
        }
        // Coin goals are set from what a player who upgrades earns, so they are counted at the top
        // prices; the first round still leaves room for a slow start: at most two thirds of them.
        const auto& first = level.targetGroups[0];
        if (first.target == MainTarget::Coin) {
            EXPECT_LE(first.targetValue * 3, money * 2);
        }
    }
    EXPECT_EQ(mainGoals.size(), 4u);
    EXPECT_EQ(secondaryGoals.size(), 3u);
}

}  // namespace
