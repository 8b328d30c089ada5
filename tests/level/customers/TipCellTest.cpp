/*
 * Tests the tip spot without a customer. Order money is added first, then SetPriceAndActivate()
 * fixes the tip and shows it, and taking it pays both into the play's figures. The tests check the
 * rounding, that a tip is priced and paid once, and that money without a waiting tip stays put.
 */
#include "level/customers/TipCell.h"

#include "SeatFixture.h"

using level::testing::SeatTest;

namespace {

TEST_F(SeatTest, ATipIsAShareOfTheOrderMoneyPerStepRoundedUpInSinglePrecision) {
    struct Case {
        int money, tipID;
        bool doublePrice;
        int tip, money2;
    };
    // The tip is money x 0.14 x id, rounded up: 7 x 0.28 = 1.96 gives 2. For 50 x 0.28 the exact
    // answer is 14, but in double precision the product lands just above it and would round up to
    // 15.
    for (const Case& c : {Case{50, 2, false, 14, 50}, Case{50, 1, false, 7, 50}, Case{50, 0, false, 0, 50},
                          Case{7, 2, false, 2, 7}, Case{50, 2, true, 28, 100}, Case{100, 1, false, 14, 100}}) {
        Figures().isDoublePriceEnabled = c.doublePrice;
        tip->AddInGameEarnings(c.money);
        tip->SetPriceAndActivate(c.tipID);
        EXPECT_EQ(tip->TipEarnings(), c.tip) << c.money << " at " << c.tipID;
        EXPECT_EQ(tip->InGameEarnings(), c.money2) << c.money << " at " << c.tipID;
        // Also empties the spot: the second case expects 50 again and not 100.
        tip->DeactivateTheTip();
    }
    tip->UpgradeTipIncValue(6);
    tip->AddInGameEarnings(50);
    tip->SetPriceAndActivate(2);
    // 14 + 6 = 20 percent per step, so 50 x 0.20 x 2 = 20.
    EXPECT_EQ(tip->TipEarnings(), 20) << "the tip upgrade adds its percent";
}

TEST_F(SeatTest, ATipIsPaidOnceWhetherTappedTimedOrTakenAtTimeUp) {
    tip->AddInGameEarnings(30);
    tip->SetPriceAndActivate(1);
    EXPECT_EQ(tip->TipEarnings(), 5);
    tip->SetPriceAndActivate(2);  // the customer sent away again
    // 30 x 0.14 = 4.2 gives 5. Pricing again with id 2 would give 9, so an unchanged 5 shows that
    // the second call did nothing.
    EXPECT_EQ(tip->TipEarnings(), 5);
    tip->OnPointerDown({});
    Seconds(1);
    // The tap has paid and the tip's own time has passed as well; this third attempt must add
    // nothing to 30 + 5.
    tip->TakeTheTip();
    EXPECT_EQ(Figures().TotalEarnings(), 35);
    EXPECT_EQ(Figures().TipEarnings(), 5);
    EXPECT_EQ(Figures().InGameEarnings(), 30);
    EXPECT_FALSE(tip->IsActive());
}

TEST_F(SeatTest, ASpotWithoutATipWaitingTakesNothing) {
    tip->AddInGameEarnings(2);
    tip->TakeTheTip();
    EXPECT_EQ(Figures().TotalEarnings(), 0) << "order money is paid only through a waiting tip";
    // The spot has three visuals, ids 0 to 2. An id outside them activates nothing and leaves the
    // order money where it was.
    tip->SetPriceAndActivate(7);  // no such visual
    EXPECT_FALSE(tip->IsActive());
    EXPECT_EQ(tip->InGameEarnings(), 2);
}

}  // namespace
