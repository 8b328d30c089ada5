// The shop of the shipped main menu: opened on a tab, its tiles drawn from the catalogue, and a
// tap recording where the purchase came from.

#include "commerce/shop/IAPMenuManager.h"

#include "../purchases/StoreFixture.h"
#include "commerce/shop/InAppItem.h"
#include "engine/core/Object.h"

namespace commerce {
namespace {

using data::CurrencyReward;
using data::MoneyType;
using data::MoneyValue;

// Ends in a slash so that a tab's name can follow directly. It is a plain character pointer, hence
// the std::string around it wherever a path is joined.
constexpr const char* kShop = "InAppPopupMenu/Window/Pages/";

// Each test starts with the store already up, since tiles take their amounts and prices from its
// catalogue. The helpers address a tile by its tab and its object name, which need not stay the
// name of the product it sells.
class ShopTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WakePurchases();
    }
    static InAppItem& Tile(const std::string& tab, const std::string& name) {
        return *Menu(std::string(kShop) + tab + "/" + name).Get<InAppItem>();
    }
    static std::string Amount(const std::string& tab, const std::string& name) {
        return TextOf(std::string(kShop) + tab + "/" + name + "/PriceInfoArea/PriceInfo/AmountText");
    }
    static size_t GiveAways(const std::string& tab, const std::string& name) {
        return Menu(std::string(kShop) + tab + "/" + name + "/GiveAways").ChildCount();
    }
};

TEST_F(ShopTest, AWindowButtonOpensItsTabAndHidesTheOthers) {
    Press("TopMenuMainMenu/ButtonHolder/DiamondContainerButton");
    Seconds(1);
    ASSERT_TRUE(Shown("InAppPopupMenu"));
    for (const char* tab : {"FreeMenu", "CoinMenu", "BundleMenu", "BoostsMenu"})
        EXPECT_FALSE(Shown(std::string(kShop) + tab)) << tab;
    EXPECT_TRUE(Shown(std::string(kShop) + "DiamondMenu"));
    // Switching the toggle changes the pages at once; no frame is run before the checks.
    Menu("InAppPopupMenu/Window/TabGroup/BoostsMenuTab").Get<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(Shown(std::string(kShop) + "BoostsMenu"));
    EXPECT_FALSE(Shown(std::string(kShop) + "DiamondMenu"));
}

TEST_F(ShopTest, TilesShowWhatTheyGrantTheirPriceAndTheirExtras) {
    IAPMenuManager::Instance()->DisplayIAPWindow(IAPMenuType::BundleMenu);
    Seconds(1);
    // Draws the tile again although it was drawn when its tab was shown. Two drawings must still
    // leave one set of two extras, counted a frame later.
    Tile("BundleMenu", "pack_feast").UpdateProductPrices();
    EXPECT_EQ(Amount("BundleMenu", "pack_feast"), "80");  // the last plain reward
    EXPECT_EQ(TextOf(std::string(kShop) + "BundleMenu/pack_feast/PurchaseButton/RealPriceText"), "$19.99");
    Frame();
    EXPECT_EQ(GiveAways("BundleMenu", "pack_feast"), 2u);  // refreshed, not doubled
    IAPMenuManager::Instance()->ShowTheTab(IAPMenuType::BoostsMenu);
    Frame();  // a tile starts, and draws itself, when its tab first shows
    // The price label is not grouped, 1200, while amount labels are, as in 1,500 in the next test.
    EXPECT_EQ(TextOf(std::string(kShop) + "BoostsMenu/boost_double_price_3/PurchaseButton/RealPriceText"), "1200");
}

TEST_F(ShopTest, ARaisedRatioAndAChangedNameRedrawTheTile) {
    // 1000 * 1.5 = 1500. The tile shows the raised amount after UpdateProductPrices(), so the test
    // calls that itself.
    QuorvexPurchaser::SetProductMoneyValue("coins_small",
                                           MoneyValue({CurrencyReward(MoneyType::Coin, 1000, false, false)}), 0.5f);
    InAppItem& tile = Tile("CoinMenu", "coins_small");
    tile.UpdateProductPrices();
    EXPECT_EQ(Amount("CoinMenu", "coins_small"), "1,500");
    // A change of name redraws the tile without a further call. The object keeps its own name, so
    // its labels are still found under coins_small while they show diamonds_large.
    tile.ChangeProductName("diamonds_large");
    EXPECT_EQ(Amount("CoinMenu", "coins_small"), "120");
    EXPECT_EQ(TextOf(std::string(kShop) + "CoinMenu/coins_small/PurchaseButton/RealPriceText"), "$9.99");
}

TEST_F(ShopTest, ATapRecordsThePopupItCameFrom) {
    IAPMenuManager::Instance()->DisplayIAPWindow(IAPMenuType::CoinMenu);
    Seconds(1);
    Press(std::string(kShop) + "CoinMenu/coins_medium/PurchaseButton");
    // Recorded during the press itself, before a frame has run or the dialog has opened.
    EXPECT_EQ(data::CommonVariables::Instance->InitiatedPurchaseFrom, "InAppPopupMenu");
    Frame(2);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(started, std::vector<std::string>{"coins_medium"});
    // A tile outside any popup.
    engine::Object& loose = Menu("MapsMenu").AddChild("LooseTile");
    loose.AddChild("PurchaseButton").Add<engine::Button>();
    // The button is in place before the item is added, and no frame runs before the press. The
    // item must therefore connect to its button as it is added.
    auto& tile = loose.Add<InAppRealItem>();
    loose.Find("PurchaseButton")->Get<engine::Button>()->Press();
    // With no popup above the tile the fallback text is written, replacing the popup's name left
    // by the first tap.
    EXPECT_EQ(data::CommonVariables::Instance->InitiatedPurchaseFrom, "Nowhere");
    (void)tile;
}

}  // namespace
}  // namespace commerce
