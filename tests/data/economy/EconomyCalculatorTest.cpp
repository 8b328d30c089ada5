// The designer's price sums over small tables, and over the first restaurant's shipped ones.

#include "data/economy/EconomyCalculator.h"

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "data/maps/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"

using namespace data;
using testing_support::TempFolder;
using Sums = EconomyCalculator::Sums;
using LevelSums = EconomyCalculator::LevelSums;

namespace {

// Position in each list is the upgrade level: index 0 holds the base price and index 1 onwards the
// price of each further level. The two lists may differ in length, which some cases rely on.
ItemInfo Item(std::vector<int> coins, std::vector<int> diamonds) {
    ItemInfo row;
    row.PriceInCoins = std::move(coins);
    row.PriceInDiamonds = std::move(diamonds);
    return row;
}

// The four lists are read side by side by level, so index 2 of places, seconds, coins and diamonds
// all describe the same slot level.
SlotInfo Slot(std::vector<int> places, std::vector<int> seconds, std::vector<int> coins, std::vector<int> diamonds) {
    SlotInfo row;
    row.FirstDetail = std::move(places);
    row.SecondDetail = std::move(seconds);
    row.PriceInCoins = std::move(coins);
    row.PriceInDiamonds = std::move(diamonds);
    return row;
}

// One row of the table test: the input rows and the sums they must give. Index 0 of a LevelSums is
// the first upgrade, which is index 1 of a price list.
struct SumCase {
    const char* what;
    std::vector<ItemInfo> items;
    std::vector<SlotInfo> slots;
    LevelSums coins;
    LevelSums diamonds;
};

// For items, prices {90, 200, 500, 1200} give {200, 500, 1200}, since 90 is the base. Slots have
// one more condition: with places {1, 2, 2, 3} and seconds {10, 9, 9, 7}, index 2 repeats index 1,
// so its 700 coins and 5 diamonds are left out and the sums are {300, 0, 1500} and {0, 0, 10}.
TEST(EconomyCalculatorTest, SumsThePricesOfEachUpgradeLevel) {
    const std::vector<SumCase> cases = {
        {"an item's base price is never counted",
         {Item({90, 200, 500, 1200}, {9, 0, 5, 10})},
         {},
         {200, 500, 1200},
         {0, 5, 10}},
        {"an item with a single price adds nothing", {Item({40}, {4})}, {}, {0, 0, 0}, {0, 0, 0}},
        {"a short list stops at its last level", {Item({0, 150}, {0, 3})}, {}, {150, 0, 0}, {3, 0, 0}},
        {"a list longer than four stops at the top level",
         {Item({0, 100, 200, 300, 400, 500}, {0, 1, 2, 3, 4, 5})},
         {},
         {100, 200, 300},
         {1, 2, 3}},
        {"diamonds missing from a list count nothing", {Item({0, 100, 200, 300}, {0})}, {}, {100, 200, 300}, {0, 0, 0}},
        {"items add up level by level",
         {Item({0, 10, 20, 30}, {0, 1, 1, 1}), Item({0, 5, 5, 5}, {0, 0, 2, 0})},
         {},
         {15, 25, 35},
         {1, 3, 1}},
        {"a slot level that changes neither places nor time is no upgrade",
         {},
         {Slot({1, 2, 2, 3}, {10, 9, 9, 7}, {0, 300, 700, 1500}, {0, 0, 5, 10})},
         {300, 0, 1500},
         {0, 0, 10}},
        {"a slot level that changes only the time counts",
         {},
         {Slot({1, 1, 1, 1}, {10, 9, 8, 8}, {0, 200, 400, 800}, {0, 1, 2, 3})},
         {200, 400, 0},
         {1, 2, 0}},
        {"items and slots together",
         {Item({0, 100, 0, 0}, {0, 0, 0, 0})},
         {Slot({1, 2, 2, 3}, {10, 9, 8, 7}, {0, 300, 700, 1500}, {0, 0, 5, 10})},
         {400, 700, 1500},
         {0, 5, 10}},
    };
    // The tables are built anew for each case, so no rows carry over into the next sums. The case
    // text is attached to the checks because all cases share the same two lines.
    for (const SumCase& test : cases) {
        ItemInfoList items;
        items.ItemInfos = test.items;
        SlotInfoList slots;
        slots.SlotInfos = test.slots;
        const Sums sums = EconomyCalculator::SumTables(&items, &slots);
        EXPECT_EQ(sums.coins, test.coins) << test.what;
        EXPECT_EQ(sums.diamonds, test.diamonds) << test.what;
    }
    // Null tables are accepted and count as no rows, so a map without data needs no special path
    // in the caller.
    const Sums none = EconomyCalculator::SumTables(nullptr, nullptr);
    EXPECT_EQ(none.coins, (LevelSums{0, 0, 0}));
}

// Runs the calculator as a component in an active scene over the shipped assets, with preferences
// kept in a temporary folder.
class EconomyCalculatorSceneTest : public ::testing::Test {
protected:
    // The engine is reset first so nothing from an earlier test remains. Preferences must be open
    // and the scene active before the calculator is added, and the one frame then lets it start.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
        scene.Activate();
        calculator = &scene.Root().AddChild("Calculator").Add<EconomyCalculator>();
        engine::Engine::Frame(1.0 / 60);
    }
    // The engine is reset while preferences are still open, so whatever it shuts down can still
    // reach them. Only then is the store closed.
    void TearDown() override {
        engine::Engine::Reset();
        engine::Preferences::Close();
    }

    TempFolder folder{"economy"};
    engine::Scene scene{"Test"};
    EconomyCalculator* calculator = nullptr;
};

// The expected sums are worked out from the map's own tables rather than written as numbers, so a
// change of shipped prices does not break the test. The check that the first sum is above 0 keeps
// two empty results from passing as equal.
TEST_F(EconomyCalculatorSceneTest, AMapWithoutTablesCountsNothingEvenAfterAMapWithThem) {
    LevelSums coins{}, diamonds{};
    calculator->CalculateTotalPrices(1, coins, diamonds);
    const DataManager ferry(1);
    const Sums shipped = EconomyCalculator::SumTables(&*ferry.ItemInfoList(), &*ferry.SlotInfoList());
    EXPECT_EQ(coins, shipped.coins);
    EXPECT_EQ(diamonds, shipped.diamonds);
    EXPECT_GT(coins[0], 0);

    // No restaurant 6 ships: its sums must not be the first restaurant's, still loaded.
    calculator->CalculateTotalPrices(6, coins, diamonds);
    EXPECT_EQ(coins, (LevelSums{0, 0, 0}));
    EXPECT_EQ(diamonds, (LevelSums{0, 0, 0}));
}

// The grand total has to visit the other maps, so the test also checks that the chosen map is the
// same after the call as before it.
TEST_F(EconomyCalculatorSceneTest, TheGrandTotalAddsEveryMapAndKeepsTheChosenOne) {
    // 0 is not a map number: asking for it leaves the calculator on map 1.
    calculator->ChangeMapID(0);
    EXPECT_EQ(calculator->MapID(), 1);
    LevelSums grand{}, grandDiamonds{};
    calculator->CalculateGrandTotal(grand, grandDiamonds);
    LevelSums expected{};
    // Maps 1 to 5 are added one by one through the single-map call, which gives an independent
    // figure to hold against the grand total.
    for (int map = 1; map <= 5; ++map) {
        LevelSums coins{}, diamonds{};
        calculator->CalculateTotalPrices(map, coins, diamonds);
        for (int level = 0; level < EconomyCalculator::kUpgradeLevels; ++level) expected[level] += coins[level];
    }
    EXPECT_EQ(grand, expected);
    EXPECT_EQ(calculator->MapID(), 1);
    // Both start at -1 so that a call which wrote nothing would be noticed: the sum would then be
    // -2 and not 0.
    int achievementCoins = -1, achievementDiamonds = -1;
    calculator->CalculateGrandTotalAchievementPrices(achievementCoins, achievementDiamonds);
    EXPECT_EQ(achievementCoins + achievementDiamonds, 0);
}

}  // namespace
