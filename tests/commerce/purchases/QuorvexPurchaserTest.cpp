// The purchase wrapper against the store on this machine: the catalogue, a purchase from the
// store's dialog to its grant, every way a purchase ends without one, and the store's start-up.

#include "commerce/purchases/QuorvexPurchaser.h"

#include <chrono>

#include "StoreFixture.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"

namespace commerce {
namespace {

using data::CurrencyReward;
using data::MoneyType;
using data::MoneyValue;
using data::SaveManager;

// All the machinery comes from StoreTest: its listeners fill started and completed, and purchaser
// stays null until WakePurchases() has run, so a test calls that before it buys.
class QuorvexPurchaserTest : public testing::StoreTest {};

TEST_F(QuorvexPurchaserTest, TheCatalogueIsTheShippedListUnderItsStoreIds) {
    WakePurchases();
    ASSERT_TRUE(QuorvexPurchaser::IsInitialized());
    const auto* list = QuorvexPurchaser::ProductList();
    for (const char* name : {"starter_fridge", "piggy_bank_1", "piggy_bank_2", "piggy_bank_3"})
        EXPECT_TRUE(list->Contains(name)) << name;
    // Names are matched by case: the same name in capitals is not found.
    EXPECT_FALSE(list->Contains("Starter_Fridge"));
    EXPECT_EQ(QuorvexPurchaser::GetProductID("coins_small"), "com.grillmont.game.coins_small");
    EXPECT_EQ(QuorvexPurchaser::GetProductRealMoneyPrice("coins_small"), "$0.99");
    EXPECT_EQ(QuorvexPurchaser::GetProductRealMoneyCurrency("coins_small"), "USD");
    EXPECT_DOUBLE_EQ(QuorvexPurchaser::GetProductRealMoneyDecimal("pack_feast"), 19.99);
    // An unknown name gives an empty price, the same answer as before the store is up.
    EXPECT_EQ(QuorvexPurchaser::GetProductRealMoneyPrice("no_such_product"), "");
    // ProductName holds the short name, as in coins_small, while GetProductID gives the dotted
    // store id. A dot here would mean an id had slipped into a name.
    for (const auto& product : list->products)
        EXPECT_EQ(product.ProductName.find('.'), std::string::npos) << product.ProductName;
}

TEST_F(QuorvexPurchaserTest, ARaisedRatioGrantsRoundedUpAndMakesThePlayerAPurchaser) {
    WakePurchases();
    SaveManager::SetMoneyCount(MoneyType::Diamond, 0);
    // The ratio is added to one: 10 * 1.25 = 12.5, which is granted as 13. An amount that divides
    // unevenly is needed to tell rounding up from cutting off, which would give 12.
    QuorvexPurchaser::SetProductMoneyValue("diamonds_small",
                                           MoneyValue({CurrencyReward(MoneyType::Diamond, 10, false, false)}), 0.25f);
    purchaser->BuyConsumable("diamonds_small");
    Frame(2);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Find("StoreDialog/Window/Price").Get<engine::Text>()->text, "$0.99");
    // The start is reported by the time the dialog is open, the completion only after the player
    // has answered.
    EXPECT_EQ(started, std::vector<std::string>{"diamonds_small"});
    EXPECT_TRUE(completed.empty());
    AnswerDialog("Buy");
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 13);
    EXPECT_TRUE(IsPurchaser());
    EXPECT_EQ(completed, (std::vector<std::pair<std::string, bool>>{{"diamonds_small", true}}));
    // The catalogue keeps its own copy and its own old bundle.
    EXPECT_EQ(QuorvexPurchaser::GetOldProductMoneyVal("diamonds_small")->rewards->front().amount, 10);
}

TEST_F(QuorvexPurchaserTest, UnlimitedRewardsExtendTheirUseAndCountsAddUp) {
    WakePurchases();
    // Taken before the purchase, so time that passes while buying can only push the expiry later.
    // That is why the check below is at-least and not equal.
    const engine::Date now = engine::Clock::Now();
    SaveManager::SetMoneyCount(MoneyType::Coin, 0);
    Buy("pack_feast");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 15000);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::BoostBurnProof), 3);
    EXPECT_GE(engine::Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(MoneyType::Health)),
              now + std::chrono::minutes(120));
}

TEST_F(QuorvexPurchaserTest, APurchaseThatEndsWithoutAGrantPaysNothingAndSaysSo) {
    struct Case {
        const char* outcome;
        const char* button;  // what the player taps in the dialog, if it opens
    };
    // "cancel" and "unavailable" end the purchase before a dialog opens, so they have no button.
    // The other two open it, and "bad-receipt" pays nothing even though Buy is tapped.
    for (const Case& c :
         {Case{"cancel", nullptr}, Case{"", "Cancel"}, Case{"bad-receipt", "Buy"}, Case{"unavailable", nullptr}}) {
        SCOPED_TRACE(std::string(c.outcome) + "/" + (c.button ? c.button : "-"));
        // A full restart for each case. SetUp adds the listeners again, so without the TearDown
        // before it one completion would be recorded twice.
        TearDown();
        SetUp();
        WakePurchases();
        SaveManager::SetMoneyCount(MoneyType::Coin, 0);
        // Set after WakePurchases(), so the store starts normally and the script touches the
        // purchase alone.
        local::ScriptedOutcomes::Set(local::LocalStore::kServiceName, c.outcome);
        purchaser->BuyConsumable("coins_small");
        Frame(2);
        EXPECT_EQ(DialogShown(), c.button != nullptr);
        if (c.button) AnswerDialog(c.button);
        EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 0);
        EXPECT_FALSE(IsPurchaser());
        EXPECT_EQ(completed, (std::vector<std::pair<std::string, bool>>{{"coins_small", false}}));
    }
}

TEST_F(QuorvexPurchaserTest, AGrantThatFailsReportsNoSuccess) {
    WakePurchases();
    // An empty value takes the rewards away: the store still sells the product, but the grant has
    // nothing to pay and fails.
    QuorvexPurchaser::SetProductMoneyValue("coins_small", MoneyValue(), 0);
    Buy("coins_small");
    EXPECT_EQ(completed, (std::vector<std::pair<std::string, bool>>{{"coins_small", false}}));
    EXPECT_FALSE(IsPurchaser());
    engine::Log::ResetCounts();  // the grant's failure is logged as an error, by design
}

TEST_F(QuorvexPurchaserTest, TheGrantAndTheStoresRecordCommitInOneFrame) {
    WakePurchases();
    SaveManager::SetMoneyCount(MoneyType::Coin, 0);
    engine::Preferences::Flush();
    purchaser->BuyConsumable("coins_small");
    Frame(2);
    // Pressed directly and not through AnswerDialog(), which runs two frames and would pass the
    // delivering frame before the checks below.
    Find("StoreDialog/Window/Buttons/Buy").Get<engine::Button>()->Press();
    // Until the delivering frame neither is written; after it both are.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 0);
    EXPECT_FALSE(engine::Preferences::HasKey(local::LocalStore::kTransactionCountKey));
    Frame();
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1000);
    EXPECT_EQ(engine::Preferences::GetLong(local::LocalStore::kTransactionCountKey), 1);
    // Nothing stays pending: the next start of the store delivers nothing.
    purchaser->InitializePurchasing();
    Frame(3);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1000);
    // A second delivery would add an entry here even if it paid no coins.
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(QuorvexPurchaserTest, BeforeTheStoreIsUpNothingIsBoughtAndAFailedStartIsRetriedAMinuteLater) {
    // Scripted before WakePurchases(), because the store starts in there.
    local::ScriptedOutcomes::Set(local::LocalStore::kServiceName, "init-fail");
    int inits = 0;
    // The callback holds a reference to the local counter, and the fixture's TearDown does not
    // clear this event. It has to be removed before the test returns.
    QuorvexPurchaser::OnPurchaserInit.Add([&inits] { ++inits; });
    WakePurchases();
    EXPECT_FALSE(QuorvexPurchaser::IsInitialized());
    EXPECT_EQ(QuorvexPurchaser::GetProductRealMoneyPrice("coins_small"), "");
    // A purchase tried too early is dropped altogether: neither the start nor a failed completion
    // is reported.
    purchaser->BuyConsumable("coins_small");
    Frame(2);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(completed.empty());
    local::ScriptedOutcomes::Clear();
    // The few frames run so far plus 59 seconds stay under the minute; the next 1.5 seconds pass
    // it, and the retry then finds the script cleared.
    Seconds(59);
    EXPECT_FALSE(QuorvexPurchaser::IsInitialized());
    Seconds(1.5);
    EXPECT_TRUE(QuorvexPurchaser::IsInitialized());
    EXPECT_EQ(inits, 1);
    QuorvexPurchaser::OnPurchaserInit.RemoveAll();
}

TEST_F(QuorvexPurchaserTest, ASecondWrapperChangesNothingAndNewProductsReachTheStore) {
    WakePurchases();
    // The second component exists in its own right, but Instance() keeps pointing at the first.
    auto& second = Root().AddChild("Second").Add<QuorvexPurchaser>();
    EXPECT_EQ(QuorvexPurchaser::Instance(), purchaser);
    EXPECT_NE(&second, purchaser);
    const MoneyValue bundle({CurrencyReward(MoneyType::Ticket, 4, false, false)});
    QuorvexPurchaser::SetProductMoneyValue("coins_small", bundle, 0.5f);
    // 4 * 1.5 = 6.
    EXPECT_EQ(QuorvexPurchaser::GetNewProductMoneyVal("coins_small").rewards->front().amount, 6);
    EXPECT_FALSE(QuorvexPurchaser::GetNewProductMoneyVal("no_such_product").rewards.has_value());
    // A product the store also sells but the catalogue lacked: added, fetched, then sold.
    QuorvexPurchaser::ProductList()->products.erase(QuorvexPurchaser::ProductList()->products.begin());
    // This adds a product only because the entry just erased, the catalogue's first, was
    // coins_small. If another product came first, the call would merely replace a bundle.
    QuorvexPurchaser::SetProductMoneyValue("coins_small", bundle, 0);
    Frame(2);
    SaveManager::SetMoneyCount(MoneyType::Ticket, 0);
    Buy("coins_small");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Ticket), 4);
}

TEST_F(QuorvexPurchaserTest, RestoringIsRefusedOffApplePlatforms) {
    WakePurchases();
    std::vector<std::string> lines;
    // The listener writes into a local vector, so it is taken off again before the checks and
    // before the vector goes.
    engine::Log::SetListener([&lines](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    purchaser->RestorePurchases();
    engine::Log::SetListener(nullptr);
    ASSERT_FALSE(lines.empty());
    // The message carries the platform's name, so this expectation holds only where the game runs
    // as LinuxPlayer.
    EXPECT_NE(lines.back().find("IAP: RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"),
              std::string::npos);
}

}  // namespace
}  // namespace commerce
