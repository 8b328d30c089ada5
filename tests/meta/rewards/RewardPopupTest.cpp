// The reward popup and the coin converter of the shipped main menu, driven as the game's callers
// drive them: show the screen, hand it the reward; offer a coin shortfall, tap the purchase.

#include "meta/rewards/RewardPopup.h"

#include <chrono>

#include "../../level/screens/ScreensFixture.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "meta/rewards/CoinConverter.h"
#include "shell/warnings/WarningPopupManager.h"

namespace meta {
namespace {

using data::CurrencyReward;
using data::MoneyType;
using data::SaveManager;
using std::chrono::minutes;

// Both paths end with a slash, ready for the name of a child.
constexpr const char* kArea = "RewardPopupMenu/PopupWindow/Container/PriceInfoArea/PriceInfo/";
constexpr const char* kCoinField = "WarningPopupHolder/WarningPopup/Window/NoCoinsPopupMenu/PauseWindow/CoinField/";

class RewardPopupTest : public level::testing::ScreensTest {
protected:
    // A fixed moment set before the screens are built lets the expiry dates below be compared
    // exactly.
    void SetUp() override {
        engine::Clock::SetVirtual(engine::Date::FromTicks(639'000'000'000'000'000, engine::DateKind::Local));
        ScreensTest::SetUp();
    }
    // The screens are taken down under the virtual clock; only then does real time return for
    // other tests.
    void TearDown() override {
        ScreensTest::TearDown();
        engine::Clock::UseReal();
    }
    // Opens the screen before handing out the popup, the order the game's callers follow. The
    // tests call it again for each reward, so each one meets a fresh showing.
    RewardPopup& Popup() {
        Open(RewardPopup::kScreenName);
        return *Menu(RewardPopup::kScreenName).Get<RewardPopup>();
    }
    static std::string Amount() { return TextOf(std::string(kArea) + "AmountText"); }
    static CoinConverter& Converter() { return *shell::WarningPopupManager::Instance()->CoinConverter(); }
};

TEST_F(RewardPopupTest, ACountAddsToTheBalanceAndShowsWithItsPicture) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 40);
    Popup().GiveReward(CurrencyReward(MoneyType::Coin, 1500, false, false));
    // The balance takes the sum, 40 + 1500, while the popup shows only what was granted, with a
    // thousands separator.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1540);
    EXPECT_EQ(Amount(), "1,500");
    EXPECT_FALSE(Shown(std::string(kArea) + "UnlimitedIcon"));
    Popup().GiveReward(CurrencyReward(MoneyType::Ticket, 2, false, false));
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Ticket), 2);
    // The second reward must replace the coin picture left from the first showing.
    EXPECT_EQ(Menu(std::string(kArea) + "Icon").Get<engine::Image>()->sprite.value, "currency/ticket");
}

TEST_F(RewardPopupTest, UnlimitedUseAddsToWhatIsLeftAndShowsHoursOrMinutes) {
    const engine::Date start = engine::Clock::Now();
    SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType::Health, 30);
    // 30 minutes are already running, so 60 more end 90 minutes after the start and not 60.
    Popup().GiveReward(CurrencyReward(MoneyType::Health, 60, true, false));
    EXPECT_EQ(engine::Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(MoneyType::Health)),
              start + minutes(90));
    // The reward's amount is a number of minutes here; it must not be added to the count held.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 5);
    EXPECT_EQ(Amount(), "1h");
    EXPECT_TRUE(Shown(std::string(kArea) + "UnlimitedIcon"));
    // After it lapses a grant counts from now.
    engine::Clock::Move(minutes(120));
    // The old use ended 30 minutes ago. Adding 45 to that end would leave only 15 minutes, so the
    // new grant has to start from the present.
    Popup().GiveReward(CurrencyReward(MoneyType::Health, 45, true, false));
    EXPECT_EQ(engine::Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(MoneyType::Health)),
              engine::Clock::Now() + minutes(45));
    EXPECT_EQ(Amount(), "45m");
    // Only whole hours are shown from an hour upwards: 150 minutes read 2h and the odd 30 are left
    // out.
    for (const auto& [minutesOfUse, shown] : {std::pair{120, "2h"}, std::pair{150, "2h"}}) {
        Popup().GiveReward(CurrencyReward(MoneyType::BoostDoublePrice, minutesOfUse, true, false));
        EXPECT_EQ(Amount(), shown) << minutesOfUse;
    }
}

TEST_F(RewardPopupTest, TheMessageShowsOnlyWithATermAndGoesAtTheNextShowing) {
    RewardPopup& popup = Popup();
    const std::string message = "RewardPopupMenu/PopupWindow/Container/Message";
    EXPECT_FALSE(Shown(message));
    // Takes a term and shows the text found for it. It has to follow the showing of the screen,
    // since each new showing hides the message again.
    popup.SetText("Reward/Message");
    EXPECT_EQ(TextOf(message), "A little something for your kitchen.");
    menus->GoBack(0);
    Frame();
    Popup();
    EXPECT_FALSE(Shown(message));
}

TEST_F(RewardPopupTest, AShortfallIsOfferedInWholeDiamondsOfAHundredCoins) {
    struct Case {
        int price, held;
        const char *diamonds, *coins;
    } cases[] = {
        {1250, 1000, "3", "300"}, {1250, 1250, "1", "100"}, {1100, 1000, "1", "100"}, {1101, 1000, "2", "200"}};
    // The shortfall is divided by 100 and rounded up: 101 missing coins cost 2 diamonds and bring
    // 200. With nothing missing the offer is still one diamond.
    for (const auto& [price, held, diamonds, coins] : cases) {
        SaveManager::SetMoneyCount(MoneyType::Coin, held);
        Converter().SetAndShowNotEnoughCoinPopup(price);
        Frame();
        EXPECT_EQ(TextOf(std::string(kCoinField) + "PurchaseButton/RealPriceText"), diamonds) << price << " " << held;
        EXPECT_EQ(TextOf(std::string(kCoinField) + "PriceInfoText"), coins) << price << " " << held;
    }
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoCoinsPopupMenu"));
}

TEST_F(RewardPopupTest, OneTapPaysTheLatestOfferOnceEvenAfterAnOfferThatNeverShowed) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 1000);
    SaveManager::SetMoneyCount(MoneyType::Diamond, 10);
    // The first offer comes while another screen is fading in, so its showing is dropped.
    menus->ShowScreen("NotEnoughEnergyPopUp", 0.5f, nullptr);
    // 250 coins are missing, so the offer is 3 diamonds for 300 coins. It is made twice with the
    // same price so that a purchase left over from the first would show as a second payment.
    Converter().SetAndShowNotEnoughCoinPopup(1250);
    Seconds(1);
    Converter().SetAndShowNotEnoughCoinPopup(1250);
    Seconds(1);
    Press(std::string(kCoinField) + "PurchaseButton");
    // The second press finds the offer already used. Had either the repeated offer or this press
    // paid again, the balances would not be 10 - 3 = 7 and 1000 + 300 = 1300.
    Press(std::string(kCoinField) + "PurchaseButton");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 7);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1300);
    Seconds(1);
    EXPECT_FALSE(Shown("WarningPopupHolder/WarningPopup"));
}

TEST_F(RewardPopupTest, ShortOfDiamondsTheExchangeChangesNothingAndSaysWhy) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 0);
    // One fewer than the 3 diamonds that 250 coins cost; the exchange is refused whole, and the
    // two are not traded for a part of the coins.
    SaveManager::SetMoneyCount(MoneyType::Diamond, 2);
    Converter().SetAndShowNotEnoughCoinPopup(250);
    Seconds(1);
    Press(std::string(kCoinField) + "PurchaseButton");
    Frame();
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 2);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 0);
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoDiamondPopupMenu"));
}

TEST_F(RewardPopupTest, FourWinsInARowBringAPrizeFromThePossibleRewards) {
    // The prize is drawn at random and may be a count or a stretch of unlimited use, so both
    // values are recorded for each kind. Comparing two such lists shows that something was granted
    // without knowing what.
    const auto held = [] {
        std::vector<int64_t> values;
        // Runs up to and including Health; a kind numbered above it would escape the comparison.
        for (int kind = 0; kind <= static_cast<int>(MoneyType::Health); ++kind) {
            values.push_back(SaveManager::GetMoneyCount(static_cast<MoneyType>(kind)));
            values.push_back(SaveManager::GetUnlimitedMoneyExpireDate(static_cast<MoneyType>(kind)));
        }
        return values;
    };
    const auto before = held();
    // The count is set by hand on the shared variables, one short of the four wins needed, to show
    // that the third brings neither a popup nor a prize.
    data::CommonVariables::Instance->ConsecutiveWinCount = 3;
    controller->GiveRewardForConsecutiveWins();
    Frame();
    EXPECT_FALSE(Shown(RewardPopup::kScreenName));
    EXPECT_EQ(held(), before);
    data::CommonVariables::Instance->ConsecutiveWinCount = 4;
    controller->GiveRewardForConsecutiveWins();
    // Gives the popup time to come up; the single frame above was enough only to see that nothing
    // had started.
    Seconds(1);
    EXPECT_TRUE(Shown(RewardPopup::kScreenName));
    EXPECT_NE(held(), before);
    // The popup must name an amount whichever prize was drawn.
    EXPECT_FALSE(Amount().empty());
}

}  // namespace
}  // namespace meta
