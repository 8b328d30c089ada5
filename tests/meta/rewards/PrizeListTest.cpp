/*
 * Checks how a prize list turns weights into a draw and how a reward is scaled. A list is cloned
 * from an asset, its total is calculated, which builds the active pool with running weights, and
 * only then is a reward drawn. The calculation also reads from the saved data which kinds are in
 * unlimited use, so the tests that prepare a list open preferences in a temporary folder first,
 * and it must run again after such a use begins.
 */
#include "meta/rewards/PrizeList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../../engine/storage/TempFolder.h"
#include "data/bundles/ParsedAssets.h"
#include "data/save/SaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

using testing_support::TempFolder;

namespace {

meta::Prize Weighted(data::MoneyType type, int weight) {
    meta::Prize prize;
    prize.currencyReward = data::CurrencyReward(type, 10, false, false);
    prize.percantageOfChance = weight;
    return prize;
}

TEST(PrizeListTest, MoneyInUnlimitedUseLeavesThePoolAndWeightsAddUp) {
    // Declared first so that it outlives the preferences, which are closed by hand before the
    // folder goes out of scope.
    TempFolder folder("prizes");
    ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    meta::PrizeList asset;
    asset.listOfPrizes = {Weighted(data::MoneyType::Coin, 30), Weighted(data::MoneyType::Health, 10),
                          Weighted(data::MoneyType::Diamond, 0), Weighted(data::MoneyType::Ticket, 20)};
    meta::PrizeList list;
    list.Clone(asset);
    list.CalculateTotalProbability();
    EXPECT_EQ(list.totalProbability, 60);
    EXPECT_EQ(list.activePrizePool.size(), 4u);

    // Nothing changes in the list until the total is calculated again: without Health, 60 drops to
    // 50.
    data::SaveManager::ExtendUnlimitedMoneyExpireDate(data::MoneyType::Health, 60);
    list.CalculateTotalProbability();
    EXPECT_EQ(list.totalProbability, 50);
    std::vector<int> cumulative;
    for (const auto& prize : list.activePrizePool) cumulative.push_back(prize.CumulativePercentageOfChance());
    // The diamond of weight 0 repeats the running weight before it, so no draw can land on it.
    EXPECT_EQ(cumulative, (std::vector<int>{30, 30, 50}));
    // Only the active pool shrinks; the full list keeps Health so that it can return later.
    EXPECT_EQ(list.listOfPrizes.size(), 4u);
    engine::Preferences::Close();
}

}  // namespace

namespace {

using data::CurrencyReward;
using data::MoneyType;

// Runs the steps in the order a draw needs. Preferences must be open before it is called.
meta::PrizeList Prepared(std::vector<meta::Prize> prizes) {
    meta::PrizeList asset;
    asset.listOfPrizes = std::move(prizes);
    meta::PrizeList list;
    list.Clone(asset);
    list.CalculateTotalProbability();
    return list;
}

TEST(PrizeListTest, TheDrawFallsOnTheFirstEntryWhoseRunningWeightIsAboveIt) {
    TempFolder folder("prizes");
    ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    meta::PrizeList list =
        Prepared({Weighted(MoneyType::Coin, 10), Weighted(MoneyType::Diamond, 0), Weighted(MoneyType::Ticket, 30)});
    constexpr uint64_t kSeed = 77;
    engine::Random::SeedShared(kSeed);
    // The twin starts from the shared generator's seed and foretells each draw. This holds only
    // while a selection takes exactly one number from the range 0 to 40, the sum of the weights.
    engine::Random twin(kSeed);
    for (int i = 0; i < 200; ++i) {
        const int draw = twin.Range(0, 40);
        // Draw 9 is below the coin's running weight of 10 and gives coins; draw 10 is not, passes
        // the diamond and gives tickets.
        EXPECT_EQ(list.SelectRandomReward().type, draw < 10 ? MoneyType::Coin : MoneyType::Ticket) << draw;
    }
    engine::Preferences::Close();
}

TEST(PrizeListTest, AnEmptyOrWeightlessPoolGivesTwoHundredAndFiftyCoins) {
    TempFolder folder("prizes");
    ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    const CurrencyReward fallback(MoneyType::Coin, 250, false, false);
    EXPECT_EQ(Prepared({}).SelectRandomReward(), fallback);
    EXPECT_EQ(Prepared({Weighted(MoneyType::Diamond, 0)}).SelectRandomReward(), fallback);
    // The only prize is of a kind in unlimited use: it leaves the draw until that use ends.
    meta::PrizeList energy = Prepared({Weighted(MoneyType::Health, 5)});
    data::SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 30);
    energy.CalculateTotalProbability();
    EXPECT_EQ(energy.SelectRandomReward(), fallback);
    engine::Preferences::Close();
}

TEST(PrizeListTest, AMultiplierMakesANewRewardAndLeavesTheEntry) {
    TempFolder folder("prizes");
    ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    meta::Prize prize = Weighted(MoneyType::Coin, 1);
    prize.currencyReward.amount = 125;
    meta::PrizeList list = Prepared({prize});
    EXPECT_EQ(list.SelectRandomReward(2).amount, 250);
    // A multiplier of 0 leaves the amount at 125 and does not wipe out the prize.
    EXPECT_EQ(list.SelectRandomReward(0).amount, 125);
    // Without a multiplier the entry itself is returned by reference, so a caller that keeps it
    // depends on the pool staying as it is.
    EXPECT_EQ(&list.SelectRandomReward(), &list.activePrizePool[0].currencyReward);
    EXPECT_EQ(list.activePrizePool[0].currencyReward.amount, 125);
    engine::Preferences::Close();
}

TEST(CurrencyRewardTest, ScalingRoundsUpInSinglePrecisionAndKeepsTheFlags) {
    struct Case {
        int amount;
        float factor;
        // 5 * 1.1 is 5.5 and becomes 6, and 3 * 0.1 becomes 1, so a small reward does not vanish;
        // a factor of 1 must not round up further.
        int scaled;
    } cases[] = {{250, 1.5f, 375}, {5, 1.1f, 6}, {5, 1.0f, 5}, {3, 0.1f, 1}};
    for (const auto& [amount, factor, scaled] : cases) {
        const CurrencyReward reward(MoneyType::Health, amount, true, true);
        const CurrencyReward bigger = reward * factor;
        EXPECT_EQ(bigger, CurrencyReward(MoneyType::Health, scaled, true, true)) << amount << " x " << factor;
        EXPECT_EQ(reward.amount, amount);
    }
    // The two differ in their last flag alone, which is enough to make them unequal.
    EXPECT_FALSE(
        CurrencyReward(MoneyType::Coin, 5, false, true).Equals(CurrencyReward(MoneyType::Coin, 5, false, false)));
    EXPECT_EQ(CurrencyReward(MoneyType::BoostBurnProof, 3, false, false).ToString(), "BoostBurnProof:3");
}

}  // namespace

namespace {

TEST(PrizeListTest, BothShippedListsCanGiveTickets) {
    // Reads the real assets from the source tree, so an edit of the shipped data can fail this
    // test.
    engine::Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");
    for (const char* path : {"Data/Common/PrizeList", "Data/Common/PossibleRewardsList"}) {
        const auto list = data::ParsedAssets::FromResources<meta::PrizeList>(path);
        ASSERT_TRUE(list) << path;
        EXPECT_TRUE(std::any_of(list->listOfPrizes.begin(), list->listOfPrizes.end(), [](const meta::Prize& prize) {
            // A ticket entry of weight 0 would be listed but could not be drawn, so the weight has
            // to count as well.
            return prize.currencyReward.type == data::MoneyType::Ticket && prize.percantageOfChance > 0;
        })) << path;
    }
}

}  // namespace
