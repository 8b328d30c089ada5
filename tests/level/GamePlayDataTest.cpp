/*
 * Pins down two behaviours of a play's running figures. The setters tell a static event about goal
 * figures before the field is written and stay silent when the value doesn't change; the boost
 * query answers from plain public flags.
 */
#include "level/GamePlayData.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace level;

namespace {

TEST(GamePlayDataTest, GoalCountersTellTheOldAndNewValueBeforeStoringAChange) {
    GamePlayData figures;
    std::vector<std::tuple<MainTarget, int, int, int>> seen;  // target, old, new, field while told
    const int listener = GamePlayData::OnTargetChanged.Add([&](MainTarget target, int before, int after) {
        // Reading the field inside the listener proves the order: the second coin notice (3 to 5)
        // still sees 3, and the later notices see 5.
        seen.emplace_back(target, before, after, figures.totalEarnings);
    });
    figures.SetTotalEarnings(3);
    figures.SetTotalEarnings(3);
    figures.SetTotalEarnings(5);
    figures.SetCustomersServed(1);
    figures.SetOrdersServed(2);
    figures.SetHappyCustomers(1);
    figures.SetTipEarnings(9);  // not a goal
    // The event is static and the listener captures locals by reference, so it has to go before
    // they do.
    GamePlayData::OnTargetChanged.Remove(listener);

    const std::vector<std::tuple<MainTarget, int, int, int>> expected = {
        {MainTarget::Coin, 0, 3, 0},  {MainTarget::Coin, 3, 5, 3}, {MainTarget::Customer, 0, 1, 5},
        {MainTarget::Order, 0, 2, 5}, {MainTarget::Like, 0, 1, 5},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(figures.TotalEarnings(), 5);
}

TEST(GamePlayDataTest, ASecondChanceOrRescueCustomersCountAsBoosts) {
    GamePlayData figures;
    EXPECT_FALSE(figures.IsAnyBoostEnabled());
    figures.isExtraChanceEnabled = true;
    EXPECT_TRUE(figures.IsAnyBoostEnabled());
    GamePlayData rescued;
    rescued.isExtraCustomerEnabled = true;
    EXPECT_TRUE(rescued.IsAnyBoostEnabled());
}

}  // namespace
