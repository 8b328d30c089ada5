// The shipped level-end screen as the level controller opens it: payment or charge once, the
// counted amounts, the level's tier, the locked buttons and the double-coin reward.

#include "ScreensFixture.h"
#include "commerce/ads/AdsManager.h"
#include "engine/core/Clock.h"
#include "level/screens/DoubleCoinButton.h"
#include "level/screens/RestartMenu.h"
#include "local/LocalAds.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

namespace level::testing {
namespace {

using data::MoneyType;
using data::SaveManager;

// Each test ends a play of the first level through End, which sets the controller's figures and
// waits for its end notice. The tests then compare the saved balances in SaveManager with what the
// RestartMenu labels show. The balances move as the screen opens, while the labels count up over
// the following seconds, so checks on labels wait and checks on money don't. The video cases at
// the end reuse the same helpers with a scripted advert behind the button.
class LevelEndTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The base for each coin check below: a passed play with 340 earnings and 4 combos ends on
        // 1380.
        SaveManager::SetMoneyCount(MoneyType::Coin, 1000);
        Open("GameMenu");
    }
    // Ends a play of the first level with these figures, as its last customer leaves.
    void End(bool passed, int earnings, int combos, int stars = 0) {
        // A reference to the data manager's own record, so the new star count is changed in memory
        // and then written to the save, and the two agree.
        auto& record = *common->dataManager->levelUnlockInfo;
        record.LevelStars[0] = stars;
        SaveManager::SaveLevelUnlockInfo("Map01", record);
        controller->lastPlayedLevelID = 0;
        controller->target.target = MainTarget::Coin;
        controller->target.targetValue = 500;
        controller->targetCurrentReachedValue = earnings;
        // Set directly and not worked out from the goal, so a play can pass with 340 although the
        // target above is 500.
        controller->isLevelPassed = passed;
        controller->gamePlayData.totalEarnings = earnings;
        controller->gamePlayData.totalCombo = combos;
        bool ended = false;
        // Added before the game ends, so a notice raised at any point from then on is caught. It
        // captures a local by reference and so must be removed before this method returns.
        const int listener = GamePlayController::OnEndOfGame.Add([&ended] { ended = true; });
        controller->EndOfTheGame();
        // The screen fades in; the records and the end notice follow.
        for (int frame = 0; frame < 180 && !ended; ++frame) Frame();
        GamePlayController::OnEndOfGame.Remove(listener);
        // Comes after the removal because a failed fatal assertion returns from this helper at
        // once.
        ASSERT_TRUE(ended);
    }
    // Tells whether a tap would work, which is separate from Shown: a button can be visible and
    // still locked.
    static bool Unlocked(const std::string& button) {
        return Menu("RestartMenu/RestartWindow/Buttons/" + button).Get<engine::Button>()->IsInteractable();
    }
    static std::string Total() {
        return TextOf(
            "RestartMenu/RestartWindow/VerticalContainer/InfoContainer/TotalEarnedContainer/InfoBoxTotal/ValueText");
    }
    static std::string Combo() {
        return TextOf(
            "RestartMenu/RestartWindow/VerticalContainer/InfoContainer/TotalEarnedContainer/InfoBoxTotal/ComboBox/"
            "ValueText");
    }
    static std::string LevelText() {
        return TextOf("RestartMenu/RestartWindow/VerticalContainer/LevelName/LevelCompletedText");
    }
};

TEST_F(LevelEndTest, APassedLevelPaysItsEarningsAndComboBonusOnceBeforeCountingThemUp) {
    // Read before the play, because the weekly record is checked by how much it grows.
    const int weekly = SaveManager::GetEarnCoins();
    // Four combos are worth 40 coins, ten each, on top of the 340 earned.
    End(true, 340, 4);
    ASSERT_TRUE(Shown("RestartMenu"));
    // Paid at the opening, the weekly record too, so leaving at once loses nothing.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1000 + 340 + 40);
    // The weekly record grows by the earnings alone, without the 40 of combo bonus.
    EXPECT_EQ(SaveManager::GetEarnCoins(), weekly + 340);
    EXPECT_TRUE(Shown("RestartMenu/RestartWindow/VerticalContainer/SuccessElements"));
    EXPECT_TRUE(Shown("RestartMenu/RestartWindow/Buttons/DoubleCoinButton"));
    EXPECT_FALSE(Shown("RestartMenu/RestartWindow/VerticalContainer/FailedElements"));
    // The combo bonus counts first, then the earnings.
    Seconds(0.9);
    EXPECT_EQ(Combo(), "40");
    // Only asks that the earnings haven't finished counting, since the figure on the way depends
    // on the frame.
    EXPECT_NE(Total(), "340");
    Seconds(1);
    EXPECT_EQ(Total(), "340");
    EXPECT_EQ(LevelText(), "LEVEL 1-1");
    // A second end notice in the same showing pays nothing more.
    GamePlayController::OnEndOfGame.Raise();
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1380);
}

TEST_F(LevelEndTest, TheNavigationButtonsUnlockAfterTwoSeconds) {
    End(false, 120, 0);
    EXPECT_FALSE(Unlocked("RestartButton"));
    EXPECT_FALSE(Unlocked("ContinueButton"));
    Seconds(2.0);
    // Together with the checks 0.3 seconds later this brackets the unlocking between 2.0 and 2.3
    // seconds.
    EXPECT_FALSE(Unlocked("ContinueButton"));
    Seconds(0.3);
    EXPECT_TRUE(Unlocked("RestartButton"));
    EXPECT_TRUE(Unlocked("ContinueButton"));
}

TEST_F(LevelEndTest, AFailedLevelChargesEnergyShowsTheGoalReachedAndPaysNothing) {
    SaveManager::SetMoneyCount(MoneyType::Health, 3);
    // Must be set before End, as the opening screen picks its failed or fulfilled mark from it.
    controller->hasSecondaryTargetFailed = true;
    End(false, 120, 2);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 2);
    // The play had 120 earnings and two combos, so an unchanged 1000 shows that neither was paid.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1000);
    EXPECT_FALSE(Shown("RestartMenu/RestartWindow/Buttons/DoubleCoinButton"));
    EXPECT_TRUE(Shown("RestartMenu/RestartWindow/VerticalContainer/FailedElements/SecondaryGoalFail"));
    EXPECT_FALSE(Shown("RestartMenu/RestartWindow/VerticalContainer/FailedElements/SecondaryGoalOk"));
    // The goal amount counts up as well, so it is read once it has settled on the reached value
    // over the target.
    Seconds(1.1);
    EXPECT_EQ(TextOf("RestartMenu/RestartWindow/VerticalContainer/InfoContainer/GoalDisplay/MainGoal/GoalAmount/"
                     "AmountText"),
              "120/500");
}

TEST_F(LevelEndTest, FailingAndThenRestartingCostsTwoUnits) {
    SaveManager::SetMoneyCount(MoneyType::Health, 3);
    End(false, 0, 0);
    // Waits out the button lock; pressed earlier, the tap would do nothing.
    Seconds(2.3);
    Press("RestartMenu/RestartWindow/Buttons/RestartButton");
    Seconds(0.6);
    Press("IfYouLeavePopUp/Window/Buttons/Accept");
    // From 3, the failure takes one unit and the accepted restart takes another, leaving 1.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 1);
}

TEST_F(LevelEndTest, UnlimitedEnergyIsNotChargedForAFailure) {
    SaveManager::SetMoneyCount(MoneyType::Health, 3);
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 30);
    End(false, 0, 0);
    // Without the unlimited period the same failure would leave 2.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 3);
}

TEST_F(LevelEndTest, TheTierShownIsTheOneJustPlayed) {
    // With no stars saved the label reads 1-1, and with all three it reads 1-3, not a fourth tier.
    End(false, 0, 0, 3);
    EXPECT_EQ(LevelText(), "LEVEL 1-3");
}

TEST_F(LevelEndTest, TheDoubleCoinRewardPaysTheEarningsAgainAfterTheScreensOwnCounts) {
    End(true, 340, 4);
    auto* doubling = Menu("RestartMenu/RestartWindow/Buttons/DoubleCoinButton").Get<DoubleCoinButton>();
    // Calls the reward directly, with no advert, while the screen's own counts are still running.
    doubling->GiveCoinReward();
    // Only the earnings are doubled, not the combo bonus: 1380 + 340 = 1720. The money is there at
    // once, ahead of the label.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1380 + 340);
    // The doubled count waits its turn: the total first settles on 340 and only later climbs to
    // 680.
    Seconds(1.7);
    EXPECT_EQ(Total(), "340");
    Seconds(1.5);
    EXPECT_EQ(Total(), "680");
    EXPECT_TRUE(
        Shown("RestartMenu/RestartWindow/VerticalContainer/InfoContainer/TotalEarnedContainer/InfoBoxTotal/Stamp"));
}

// What the rewarded video answers, and what the player then has.
struct VideoCase {
    const char* outcome;
    // The whole balance afterwards, not the gain, so 1380 means the level's own payment and
    // nothing for the video.
    int coins;
    bool warned;
};

// Takes only the parameter interface, because LevelEndTest already brings the test base class and
// TestWithParam would add a second one.
class DoubleCoinVideoTest : public LevelEndTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(DoubleCoinVideoTest, PaysOnlyForAWatchedVideoAndLocksTheButtonWhatever) {
    const auto& [outcome, coins, warned] = GetParam();
    services::ServiceAnswers::Install();
    // The local adverts are put in place before the provider starts, and the outcome is scripted
    // before the button is pressed.
    services::AdsService::Set(std::make_unique<local::LocalAds>());
    // The stand-in advert plays on the wall clock, which moves with the frames once virtual.
    engine::Clock::SetVirtual(engine::Clock::UtcNow());
    commerce::AdsManager::StartProvider();
    local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, outcome);
    End(true, 340, 4);
    Seconds(0.5);
    Press("RestartMenu/RestartWindow/Buttons/DoubleCoinButton");
    // The second tap must not earn a second reward: a watched video ends on 1720, not 2060.
    Press("RestartMenu/RestartWindow/Buttons/DoubleCoinButton");
    Seconds(5.5);
    EXPECT_EQ(Shown("WarningPopupHolder/WarningPopup/Window/NoVideoPopup"), warned);
    // Holds for each outcome, so a failed or skipped video can't be tried again from the same
    // screen.
    EXPECT_FALSE(Unlocked("DoubleCoinButton"));
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), coins);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DoubleCoinVideoTest,
                         ::testing::Values(VideoCase{"unavailable", 1380, true}, VideoCase{"skip", 1380, false},
                                           VideoCase{"fail", 1380, false}, VideoCase{"", 1380 + 340, false}));

}  // namespace
}  // namespace level::testing
