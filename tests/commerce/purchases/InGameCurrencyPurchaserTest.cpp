// The exchange: a coin or diamond price checked, taken and paid out in the product list's rewards,
// or the shortfall offered when the balance is short.

#include "commerce/purchases/InGameCurrencyPurchaser.h"

#include "StoreFixture.h"
#include "meta/rewards/CoinConverter.h"

namespace commerce {
namespace {

using data::CurrencyReward;
using data::MoneyType;
using data::MoneyValue;
using data::SaveManager;

// Path to the coin part of the shortfall popup, with a closing slash for the label or button
// names.
constexpr const char* kCoinField = "WarningPopupHolder/WarningPopup/Window/NoCoinsPopupMenu/PauseWindow/CoinField/";

// Wakes the purchases and empties the health balance, so that the health found after a purchase is
// exactly what it granted. The coins and diamonds are set by the tests themselves.
class InGameCurrencyPurchaserTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WakePurchases();
        SaveManager::SetMoneyCount(MoneyType::Health, 0);
    }
};

// With 100 coins against a price of 100, the purchase must go through, so the balance check
// accepts equality. The store's started and completed lists stay empty because an exchange does
// not pass through the store.
TEST_F(InGameCurrencyPurchaserTest, APriceHeldExactlyBuysWithoutMakingAPurchaser) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 100);
    exchange->BuyConsumable("energy_5");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 0);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 5);
    EXPECT_FALSE(IsPurchaser());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(InGameCurrencyPurchaser::GetProductPriceToBuy("energy_5"), "100");
    EXPECT_EQ(InGameCurrencyPurchaser::GetProductPriceSprite("energy_unlimited_60").value, "currency/diamond");
    // An unknown product has an empty price text, not a zero.
    EXPECT_EQ(InGameCurrencyPurchaser::GetProductPriceToBuy("no_such_product"), "");
}

// One coin short of 100. Nothing is taken or granted at first; the popup offers coins for diamonds
// instead.
TEST_F(InGameCurrencyPurchaserTest, ACoinShortfallIsOfferedThroughTheConverterWhoseButtonPays) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 99);
    SaveManager::SetMoneyCount(MoneyType::Diamond, 5);
    exchange->BuyConsumable("energy_5");
    // Gives the popup time to appear before it is looked for.
    Frame(40);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 99);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 0);
    ASSERT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoCoinsPopupMenu"));
    EXPECT_EQ(TextOf(std::string(kCoinField) + "PriceInfoText"), "100");
    EXPECT_EQ(TextOf(std::string(kCoinField) + "PurchaseButton/RealPriceText"), "1");
    Press(std::string(kCoinField) + "PurchaseButton");
    // The press converts one diamond into 100 coins, added to the 99 still held, and leaves 4 of
    // the 5 diamonds.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 199);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 4);
}

// A diamond shortage has a popup of its own. The 19 diamonds must remain and no unlimited health
// may start.
TEST_F(InGameCurrencyPurchaserTest, ADiamondShortfallWarnsAndTakesNothing) {
    SaveManager::SetMoneyCount(MoneyType::Diamond, 19);
    exchange->BuyConsumable("energy_unlimited_60");
    Frame(40);
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoDiamondPopupMenu"));
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 19);
    EXPECT_FALSE(SaveManager::HasUnlimitedMoney(MoneyType::Health));
}

// The ratio is the share added on top, so 1 means 5 + 5 = 10 health.
TEST_F(InGameCurrencyPurchaserTest, TheTwinsRatioRaisesTheGrant) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 1000);
    QuorvexPurchaser::SetProductMoneyValue("energy_5", MoneyValue({CurrencyReward(MoneyType::Health, 5, false, false)}),
                                           1);
    exchange->BuyConsumable("energy_5");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Health), 10);
}

// Two ways for a product to be unusable: "orphan" is put into the exchange's list but has no
// counterpart on the purchaser's side, and the other is in neither place. The balance of 1000 has
// to stay whole, so the reward is looked up before any payment is final.
TEST_F(InGameCurrencyPurchaserTest, AProductWithoutATwinOrUnknownTakesNothing) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 1000);
    InGameCurrencyPurchaser::inGamePurchasableList->products.push_back(
        {MoneyType::Coin, "orphan", CurrencyReward(MoneyType::Coin, 10, false, false)});
    exchange->BuyConsumable("orphan");
    exchange->BuyConsumable("no_such_product");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1000);
}

}  // namespace
}  // namespace commerce
