// The price and reward widgets on the shipped plaque template: amounts and units, the crossed-out
// old amount, the campaign's old reward and the row of give-aways.

#include <string>

#include "../ToolkitFixture.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/toolkit/MoneyTypeUIManager.h"
#include "shell/widgets/GamePriceText.h"
#include "shell/widgets/GiveAwayContainer.h"
#include "shell/widgets/PriceInfoArea.h"

using namespace shell;
using namespace shell_test;
using data::CurrencyReward;
using data::MoneyType;
using engine::Object;

namespace {

class PriceWidgetsTest : public ShellTest {
protected:
    std::string Text(Object& root, const std::string& path) { return root.Find(path)->Get<engine::Text>()->text; }
    // Looks at the whole chain of parents, so a text inside a hidden group counts as hidden. The
    // path must exist, since the result of Find is used unchecked.
    bool Shown(Object& root, const std::string& path) { return root.Find(path)->ActiveInHierarchy(); }
};

// One widget is taken through its states in order, and each check relies on the call before it.
// The crossed-out group starts hidden, appears with an old amount and goes again at 0.
TEST_F(PriceWidgetsTest, AnAmountShowsGroupedAndNothingToShowHidesIt) {
    Object& root = Build(R"(<Object name="Price"><Text/><GamePriceText/>
        <Object name="MoneyCrossed"><Object name="Old"><Text/></Object></Object></Object>)");
    scene->Activate();
    auto* price = root.Get<GamePriceText>();
    EXPECT_FALSE(Shown(root, "MoneyCrossed"));
    price->SetPrice(1500, "");
    EXPECT_EQ(root.Get<engine::Text>()->text, "1,500");
    price->SetOldPrice(2000);
    EXPECT_TRUE(Shown(root, "MoneyCrossed"));
    EXPECT_EQ(Text(root, "MoneyCrossed/Old"), "2,000");
    // The increase is a fraction added to the base: 1000 * (1 + 0.25) = 1250, written with the
    // same grouping as the other amounts.
    price->SetOldPriceIncrease(1000, 0.25f);
    EXPECT_EQ(Text(root, "MoneyCrossed/Old"), "1,250");
    price->SetOldPrice(0);
    EXPECT_FALSE(Shown(root, "MoneyCrossed"));
    price->SetPrice(0, "");
    // A price of 0 hides the widget's own object, where an old price of 0 hides only the
    // crossed-out group.
    EXPECT_FALSE(root.ActiveSelf());
    // The object is inactive by now, yet a new price must still reach its text. The unit is
    // appended directly to the number.
    price->SetPrice(2, "h");
    EXPECT_EQ(root.Get<engine::Text>()->text, "2h");
}

TEST_F(PriceWidgetsTest, GiveAwaysAreMadeFromTheTemplateAndRemovedTogether) {
    Object& root = Build(R"(<Object name="Offer">
        <Object name="Table"><MoneyTypeUIManager/></Object>
        <Object name="GiveAways"><GiveAwayContainer giveAwayProduct="Prefabs/Widgets/PriceInfoArea"/></Object>
      </Object>)");
    scene->Activate();
    Object& row = *root.Find("GiveAways");
    auto* container = row.Get<GiveAwayContainer>();
    // The third argument makes the reward a timed one: false shows the plain amount 20, true shows
    // a duration and the unlimited icon.
    container->CreateGiveAwayProducts(CurrencyReward(MoneyType::Diamond, 20, false, true));
    container->CreateGiveAwayProducts(CurrencyReward(MoneyType::BoostBurnProof, 90, true, true));
    ASSERT_EQ(row.ChildCount(), 2u);
    EXPECT_EQ(Text(row.Child(0), "PriceInfo/AmountText"), "20");
    EXPECT_EQ(row.Child(0).Find("PriceInfo/Icon")->Get<engine::Image>()->sprite.value, "currency/diamond");
    EXPECT_FALSE(Shown(row.Child(0), "PriceInfo/UnlimitedIcon"));
    // Timed amounts are in minutes and shown in whole hours from an hour up: 90 / 60 gives "1h",
    // and the remaining 30 minutes are dropped. The campaign test below has 45, which stays "45m".
    EXPECT_EQ(Text(row.Child(1), "PriceInfo/AmountText"), "1h");
    EXPECT_TRUE(Shown(row.Child(1), "PriceInfo/UnlimitedIcon"));
    container->RemoveAllChildren();
    // The children are counted a frame after the call, so the removal does not have to be
    // immediate.
    Frames(1);
    EXPECT_EQ(row.ChildCount(), 0u);
}

TEST_F(PriceWidgetsTest, TheCampaignAreaShowsTheOldRewardOnlyWhenGivenOne) {
    Object& root = Build(R"(<Object name="Campaign"><PriceInfoAreaForCampaign/>
        <Object name="PriceInfo">
          <Object name="Icon"><Image/></Object>
          <Object name="AmountText"><Text/><GamePriceText/></Object>
          <Object name="OldPriceInfo"><Object name="Amount"><Text/></Object></Object>
        </Object></Object>)");
    scene->Activate();
    auto* area = root.Get<PriceInfoAreaForCampaign>();
    // Activation alone must hide the old reward, because the markup leaves its object on.
    EXPECT_FALSE(Shown(root, "PriceInfo/OldPriceInfo"));
    area->SetPriceInfoArea(CurrencyReward(MoneyType::Coin, 45, true, false));
    EXPECT_EQ(Text(root, "PriceInfo/AmountText"), "45m");
    area->SetOldPrice(CurrencyReward(MoneyType::Coin, 1200, false, false));
    EXPECT_TRUE(Shown(root, "PriceInfo/OldPriceInfo"));
    // No grouping here: this amount is a bare text without a GamePriceText, so 1200 is not written
    // as "1,200".
    EXPECT_EQ(Text(root, "PriceInfo/OldPriceInfo/Amount"), "1200");
}

}  // namespace
