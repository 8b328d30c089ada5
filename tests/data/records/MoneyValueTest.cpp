/*
 * Checks a bundle of currency rewards: scaling, comparison, lookup and text form. The list of
 * rewards is optional, and a bundle without one scales to the same, equals nothing here, finds no
 * reward and prints an empty text. Scaling returns a new bundle and leaves the source as it was.
 */
#include "data/records/MoneyValue.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

CurrencyReward Coins(int amount) {
    return CurrencyReward(MoneyType::Coin, amount, false, false);
}

TEST(MoneyValueTest, ScalingRoundsEachAmountUpAndLeavesTheBundle) {
    const MoneyValue bundle(
        {Coins(333), Coins(100), Coins(7), Coins(3), CurrencyReward(MoneyType::Health, 30, true, true)});
    const MoneyValue bigger = bundle * 1.1f;
    std::vector<int> amounts;
    for (const auto& reward : *bigger.rewards) amounts.push_back(reward.amount);
    // 333 times 1.1 is 366.3 and becomes 367, 7.7 becomes 8 and 3.3 becomes 4, while 110 and 33
    // are whole and must not gain one from float error.
    EXPECT_EQ(amounts, (std::vector<int>{367, 110, 8, 4, 33}));
    EXPECT_TRUE(bigger.rewards->back().isUnlimited && bigger.rewards->back().isGiveAway);
    EXPECT_EQ((bundle * 0.5f).rewards->at(2).amount, 4);
    // 0.3 rounds up to 1, so a small reward does not vanish under a small factor. Only the factor
    // 0 gives 0.
    EXPECT_EQ((bundle * 0.1f).rewards->at(3).amount, 1);
    EXPECT_EQ((bundle * 0.0f).rewards->at(0).amount, 0);
    EXPECT_EQ(bundle.rewards->at(0).amount, 333);
    EXPECT_FALSE((MoneyValue() * 2.0f).rewards);
}

// The lists must be of the same length, and then each reward on the left is looked for on the
// right. Both 5-coin rewards are found in the mixed bundle, but its diamonds are not found in the
// other, so the result depends on which side asks.
TEST(MoneyValueTest, EqualityIsContainmentOfEachReward) {
    const MoneyValue twice({Coins(5), Coins(5)});
    const MoneyValue mixed({Coins(5), CurrencyReward(MoneyType::Diamond, 5, false, false)});
    EXPECT_TRUE(twice.Equals(&mixed));
    EXPECT_FALSE(mixed.Equals(&twice));
    EXPECT_FALSE(twice.Equals(nullptr));
    EXPECT_FALSE(MoneyValue().Equals(&twice));
    const MoneyValue none;
    const MoneyValue one({Coins(5)});
    EXPECT_FALSE(twice.Equals(&none));
    EXPECT_FALSE(twice.Equals(&one));
}

TEST(MoneyValueTest, LookupAndTextFormKeepListOrder) {
    const MoneyValue bundle({Coins(500), CurrencyReward(MoneyType::Diamond, 5, false, false),
                             CurrencyReward(MoneyType::Diamond, 9, false, false)});
    // Of two diamond rewards the first in the list is returned, 5 and not 9.
    EXPECT_EQ(bundle.GetReward(MoneyType::Diamond)->amount, 5);
    EXPECT_EQ(bundle.GetReward(MoneyType::Ticket), nullptr);
    EXPECT_EQ(MoneyValue().GetReward(MoneyType::Coin), nullptr);
    EXPECT_EQ(MoneyValue({Coins(500), CurrencyReward(MoneyType::Diamond, 5, false, false)}).ToString(),
              "Coin:500\nDiamond:5\n");
    EXPECT_EQ(MoneyValue().ToString(), "");
}

}  // namespace
