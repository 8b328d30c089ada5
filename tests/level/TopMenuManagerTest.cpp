/*
 * Checks how the top bar turns saved money into text. A test sets the saved amount, calls Build()
 * so that the bar starts from it, then changes the save and reads the coin label while frames
 * pass. A visible bar counts towards a new amount over time, while a hidden one jumps straight to
 * it.
 */
#include "level/TopMenuManager.h"

#include "../shell/SavedGameFixture.h"
#include "data/save/SaveManager.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"

using data::MoneyType;
using data::SaveManager;
using level::TopMenuManager;

namespace {

// The shipped top bar, below a canvas.
class TopMenuManagerTest : public shell::testing::SavedGameTest {
protected:
    void Build() {
        bar = &engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("Prefabs/Menus/TopMenu"), Root());
        Frame();
    }
    std::string CoinText() const {
        return bar->Find("ButtonHolder/CoinContainerButton/CoinText")->Get<engine::Text>()->text;
    }

    engine::Object* bar = nullptr;
};

TEST_F(TopMenuManagerTest, AmountsGroupTheirThousands) {
    // 999 and 1000 sit on either side of the first comma, and the sign of a negative amount stays
    // outside the grouping.
    const std::pair<long long, const char*> cases[] = {{0, "0"},          {999, "999"},           {1000, "1,000"},
                                                       {12000, "12,000"}, {1234567, "1,234,567"}, {-10500, "-10,500"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(TopMenuManager::FormatAmount(amount), text) << amount;
}

TEST_F(TopMenuManagerTest, SpendingCountsDownWithinThreeQuartersOfASecond) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 12000);
    Build();
    EXPECT_EQ(CoinText(), "12,000");
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Coin, 1500);
    Seconds(0.4);
    // At 0.4 s the label must be somewhere between 12,000 and 12,000 - 1,500 = 10,500; at 0.8 s
    // the count is past its 0.75 s and must show the exact end.
    const std::string between = CoinText();
    EXPECT_NE(between, "12,000");
    EXPECT_NE(between, "10,500");
    Seconds(0.4);
    EXPECT_EQ(CoinText(), "10,500");
}

TEST_F(TopMenuManagerTest, AChangeWhileHiddenShowsAtOnceAndTheNextCountStartsFromTheRememberedAmount) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 100);
    Build();
    bar->SetActive(false);
    SaveManager::SetMoneyCount(MoneyType::Coin, 5000);
    // Read without a frame in between, so the hidden bar can't be counting up to it.
    EXPECT_EQ(CoinText(), "5,000");
    bar->SetActive(true);
    // Coming back refreshes the bar from the save.
    EXPECT_EQ(CoinText(), "5,000");
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, 1000);
    Seconds(1);
    EXPECT_EQ(CoinText(), "6,000");
}

}  // namespace
