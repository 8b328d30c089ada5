/*
 * Exercises the combo that quick serves build up. Some tests push the combo bar directly and
 * others serve dishes to a seated customer, which raises the same power through the seat. The
 * power drains on a timer of about three seconds that each increase refills; the third increase
 * completes a combo, and the bar then hides for a short hold. The last test checks that both
 * timers survive the game menu being switched off.
 */
#include "level/customers/ComboBar.h"

#include "SeatFixture.h"
#include "engine/text/Text.h"
#include "level/customers/ComboTextAnim.h"
#include "level/customers/ComboTime.h"

using level::ComboBar;
using level::testing::SeatTest;

namespace {

TEST_F(SeatTest, ServesLessThanThreeSecondsApartBuildTheComboAndALongerGapLosesIt) {
    comboBar->IncreaseCombo();
    // 2.9 s is just inside the window, so the second increase gives power 2 and starts the wait
    // afresh; the 3.1 s further down then runs past it.
    Seconds(2.9);
    comboBar->IncreaseCombo();
    EXPECT_EQ(comboTime->ComboPower(), 2);
    EXPECT_EQ(ComboBar::ColorForPower(1), engine::Color::FromBytes(210, 55, 88));
    Seconds(3.1);
    EXPECT_EQ(comboTime->ComboPower(), 0) << "the timer ran dry";
    EXPECT_FLOAT_EQ(comboBar->ComboRatio(), 0);
    comboBar->IncreaseCombo();
    EXPECT_EQ(comboTime->ComboPower(), 1);
}

TEST_F(SeatTest, TheThirdQuickServeCompletesOneComboThatRisesOverTheSeat) {
    SeatCustomer(Order({"Drink_0", "Drink_0", "Drink_0", "Drink_0"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Serve("Drink_0", 10));
        Seconds(0.1);
    }
    EXPECT_EQ(Figures().TotalCombo(), 1);
    EXPECT_FALSE(comboBar->IsActive()) << "the completed combo holds";
    auto* rising = scene.Root().Find("MainMenu/FlyCanvas")->FindInChildren<level::ComboTextAnim>();
    ASSERT_TRUE(rising);
    EXPECT_EQ(rising->ActiveText()->text, "+10");

    // A fourth during the hold raises nothing, but is served and paid as usual.
    EXPECT_TRUE(Serve("Drink_0", 10));
    EXPECT_EQ(comboTime->ComboPower(), 0);
    EXPECT_EQ(Figures().TotalCombo(), 1);
    // Four dishes at 10 each. The +10 of the combo isn't part of the money waiting at the tip
    // spot.
    EXPECT_EQ(tip->InGameEarnings(), 40);
    Seconds(2);
    EXPECT_TRUE(comboBar->IsActive());
    EXPECT_FALSE(rising->GetObject().ActiveInHierarchy()) << "back in its pool once it has faded";
}

TEST_F(SeatTest, TheHoldAndTheDrainGoOnWhenTheGameMenuComesBackAfterAnOffer) {
    for (int i = 0; i < 3; ++i) comboBar->IncreaseCombo();
    ASSERT_FALSE(comboBar->IsActive());
    // Switching the menu off interrupts the hold that the third increase has just begun; two
    // frames after its return the bar must be open with power 0.
    gameMenu->SetActive(false);
    Seconds(1);
    gameMenu->SetActive(true);
    Frames(2);
    EXPECT_TRUE(comboBar->IsActive()) << "a cut-short hold must not close the bar for good";
    EXPECT_EQ(comboTime->ComboPower(), 0);

    comboBar->IncreaseCombo();
    gameMenu->SetActive(false);
    Seconds(1);
    gameMenu->SetActive(true);
    // The hidden second counts: 1 + 1.5 = 2.5 s leaves the combo alive, and 0.6 s more makes 3.1 s
    // and ends it. A drain that paused while hidden would still have time left here.
    Seconds(1.5);
    EXPECT_EQ(comboTime->ComboPower(), 1);
    Seconds(0.6);
    EXPECT_EQ(comboTime->ComboPower(), 0) << "the drain ran on to its end";
}

}  // namespace
