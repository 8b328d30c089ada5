#include "meta/rewards/PrizeList.h"

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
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

    data::SaveManager::ExtendUnlimitedMoneyExpireDate(data::MoneyType::Health, 60);
    list.CalculateTotalProbability();
    EXPECT_EQ(list.totalProbability, 50);
    std::vector<int> cumulative;
    for (const auto& prize : list.activePrizePool) cumulative.push_back(prize.CumulativePercentageOfChance());
    EXPECT_EQ(cumulative, (std::vector<int>{30, 30, 50}));
    EXPECT_EQ(list.listOfPrizes.size(), 4u);
    engine::Preferences::Close();
}

}  // namespace
