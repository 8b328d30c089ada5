// The two shipped rescue offers as the level opens them: paying with a boost or diamonds, one
// choice per showing, and the back key as the close button.

#include "ScreensFixture.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/Time.h"

namespace level::testing {
namespace {

using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

// Each test brings up a rescue offer over a level with two customers, answers it with its buttons
// or the back key, and checks what was paid and what the level got for it. While an offer waits
// the game's time scale is 0, and an accepted or declined offer puts it back to 1. Offer has to
// run before any button is pressed, since it waits for the fades to finish.
class RescueOfferTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Two customers to begin with, so the three that a boost buys show up as a count of 5.
        controller->customerDatas.assign(2, CustomerData{});
        controller->totalCustomers = 2;
        Open("GameMenu");
    }
    void Offer(const std::string& name) {
        controller->ShowRescueScreen(name);
        // The HUD fades out, then the offer fades in.
        Seconds(1.1);
        ASSERT_TRUE(Shown(name));
    }
    static std::string Buttons(const std::string& offer) { return offer + "/Window/Buttons/"; }
    // The back key acts as the offer's close button: the game runs again and the level ends.
    void DeclineByBack(const std::string& offer) {
        Offer(offer);
        Back();
        // Checked with no frame in between: time runs again as soon as the key is handled, while
        // the end screen needs its fade.
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_TRUE(controller->isGameFinished);
        Seconds(1.2);
        EXPECT_TRUE(Shown("RestartMenu"));
        EXPECT_FALSE(Shown(offer));
    }
};

TEST_F(RescueOfferTest, ABoostBuysThreeMoreCustomersOnceHoweverOftenTheButtonIsPressed) {
    SaveManager::SetMoneyCount(MoneyType::BoostMoreCustomer, 2);
    Offer("BoostMoreTimeCustomerPopUp");
    const std::string buttons = Buttons("BoostMoreTimeCustomerPopUp");
    EXPECT_TRUE(Shown(buttons + "ContinueButton"));
    EXPECT_FALSE(Shown(buttons + "DiamondButton"));
    EXPECT_EQ(TextOf("BoostMoreTimeCustomerPopUp/Window/Balance/AmountText"), "You have: 2");
    Press(buttons + "ContinueButton");
    Frame();
    // The offer is still fading out and could still be pressed.
    Press(buttons + "ContinueButton");
    // Closing would normally end the level, so this also checks that a choice already made can't
    // be turned into a refusal.
    Press("BoostMoreTimeCustomerPopUp/Window/Close");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::BoostMoreCustomer), 1);
    // 2 + 3 = 5; a second purchase would have made it 8 and taken the last boost.
    EXPECT_EQ(controller->customerDatas.size(), 5u);
    EXPECT_EQ(engine::Time::Scale(), 1);
    Seconds(1.1);
    EXPECT_TRUE(Shown("GameMenu"));
    EXPECT_FALSE(controller->isGameFinished);
}

TEST_F(RescueOfferTest, WithoutABoostDiamondsPayOrAWarningSaysTheyAreShort) {
    // Half of the 100 the offer costs, so the first press must be refused.
    SaveManager::SetMoneyCount(MoneyType::Diamond, 50);
    Offer("BoostSecondChancePopUp");
    const std::string buttons = Buttons("BoostSecondChancePopUp");
    EXPECT_FALSE(Shown(buttons + "ContinueButton"));
    EXPECT_EQ(TextOf(buttons + "DiamondButton/Label"), "100");
    Press(buttons + "DiamondButton");
    Seconds(0.6);
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoDiamondPopupMenu"));
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 50);
    EXPECT_TRUE(Shown("BoostSecondChancePopUp"));
    // A refused payment leaves the offer open and the game frozen, so the player can still pay or
    // decline.
    EXPECT_EQ(engine::Time::Scale(), 0);
    Press("WarningPopupHolder/WarningPopup/Window/Close");
    Seconds(0.6);
    SaveManager::SetMoneyCount(MoneyType::Diamond, 150);
    // Raised here so that its clearing by the paid second chance can be seen.
    controller->hasSecondaryTargetFailed = true;
    Press(buttons + "DiamondButton");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 50);
    EXPECT_FALSE(controller->hasSecondaryTargetFailed);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(RescueOfferTest, DiamondPaymentsAreReportedUnderEachOffersOwnItem) {
    std::vector<std::string> items;
    // The listener keeps the second argument, the item's name, and is removed before the list is
    // compared.
    const int listener = AnalyticsBroadcaster::DelegateLogSpendVirtualCurrency.Add(
        [&items](const std::string&, const std::string& item, const std::string&, float) { items.push_back(item); });
    SaveManager::SetMoneyCount(MoneyType::Diamond, 500);
    for (const char* offer : {"BoostMoreTimeCustomerPopUp", "BoostSecondChancePopUp"}) {
        Offer(offer);
        Press(Buttons(offer) + "DiamondButton");
        // Lets the paid offer fade out before the next one opens.
        Seconds(1.1);
    }
    AnalyticsBroadcaster::DelegateLogSpendVirtualCurrency.Remove(listener);
    EXPECT_EQ(items, (std::vector<std::string>{"Continue_WithBoost", "BoostSecondChance"}));
}

TEST_F(RescueOfferTest, TheBackKeyDeclinesTheMoreCustomersOfferAndTheLevelEnds) {
    DeclineByBack("BoostMoreTimeCustomerPopUp");
}

TEST_F(RescueOfferTest, TheBackKeyDeclinesTheSecondChanceAndTheLevelEndsPassedWhenItsGoalIsReached) {
    // Declining ends the level without overruling this flag, so the success elements appear.
    controller->isLevelPassed = true;
    DeclineByBack("BoostSecondChancePopUp");
    EXPECT_TRUE(Shown("RestartMenu/RestartWindow/VerticalContainer/SuccessElements"));
}

}  // namespace
}  // namespace level::testing
