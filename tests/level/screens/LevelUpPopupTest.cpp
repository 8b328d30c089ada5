// The shipped level-up popup as the level controller opens it: the top bar steps back to the
// balances before the reward, the popup counts the reward up, and the bar ends on the balances.

#include "ScreensFixture.h"

namespace level::testing {
namespace {

using data::MoneyType;
using data::SaveManager;

class LevelUpPopupTest : public ScreensTest {
protected:
    static constexpr const char* kPrices = "LevelUpPopupMenu/PopupWindow/InnerFrame/PriceInfoArea/";
    static std::string Bar(const char* container, const char* text) {
        return TextOf(std::string("TopMenuMainMenu/ButtonHolder/") + container + "/" + text);
    }
    static std::string Amount(const char* area) {
        return TextOf(std::string(kPrices) + area + "/PriceInfo/AmountText");
    }
    void Seconds(double seconds) {
        for (double passed = 0; passed < seconds; passed += 1.0 / 60) Frame();
    }
};

TEST_F(LevelUpPopupTest, CountsTheRewardUpWhileTheBarGoesFromTheOldBalancesToTheNew) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 2000);
    SaveManager::SetMoneyCount(MoneyType::Diamond, 40);
    controller->levelUpCoin = 500;
    controller->levelUpDiamond = 5;
    Open("GameMenu");
    Seconds(3);  // the bar's own count to the new balances
    Open("LevelUpPopupMenu");
    EXPECT_EQ(Bar("CoinContainerButton", "CoinText"), "1,500");
    EXPECT_EQ(Bar("DiamondContainerButton", "DiamondText"), "35");
    Seconds(0.5);
    const int halfway = std::stoi(Amount("CoinInfoArea"));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 500);
    EXPECT_EQ(Amount("DiamondInfoArea"), "") << "diamonds count after the coins";
    Seconds(4);
    EXPECT_EQ(Amount("CoinInfoArea"), "500");
    EXPECT_EQ(Amount("DiamondInfoArea"), "5");
    EXPECT_EQ(Bar("CoinContainerButton", "CoinText"), "2,000");
    EXPECT_EQ(Bar("DiamondContainerButton", "DiamondText"), "40");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 2000) << "the popup grants nothing itself";
}

}  // namespace
}  // namespace level::testing
