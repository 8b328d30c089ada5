#pragma once
// The shipped main menu with the store on this machine, the purchase wrapper and the exchange
// woken as the first scene wakes them, and the store started.

#include <string>
#include <vector>

#include "../../level/screens/ScreensFixture.h"
#include "commerce/purchases/InGameCurrencyPurchaser.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "local/LocalStore.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

namespace commerce::testing {

class StoreTest : public level::testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        started.clear();
        completed.clear();
        local::ScriptedOutcomes::Clear();
        services::ServiceAnswers::Install();
        services::StoreService::Set(std::make_unique<local::LocalStore>(folder.Path()));
        QuorvexPurchaser::OnPurchaseStart.Add([this](const std::string& name) { started.push_back(name); });
        QuorvexPurchaser::OnPurchaseCompletion.Add(
            [this](const std::string& name, bool granted) { completed.emplace_back(name, granted); });
    }
    void TearDown() override {
        ScreensTest::TearDown();
        QuorvexPurchaser::OnPurchaseStart.RemoveAll();
        QuorvexPurchaser::OnPurchaseCompletion.RemoveAll();
        services::StoreService::Set(nullptr);
        local::ScriptedOutcomes::Clear();
    }
    // The persistent objects of the first scene; the store answers on the next frame.
    void WakePurchases() {
        engine::Object& purchases = Root().AddChild("Purchases");
        purchaser = &purchases.Add<QuorvexPurchaser>();
        exchange = &purchases.Add<InGameCurrencyPurchaser>();
        Frame(2);
    }
    static bool DialogShown() { return Root().Find("StoreDialog") != nullptr; }
    static void AnswerDialog(const char* button) {
        Find(std::string("StoreDialog/Window/Buttons/") + button).Get<engine::Button>()->Press();
        Frame(2);
    }
    // Taps the product's buy flow through to its end: the dialog's buy button.
    void Buy(const std::string& product) {
        purchaser->BuyConsumable(product);
        Frame(2);
        if (DialogShown()) AnswerDialog("Buy");
    }
    static bool IsPurchaser() {
        const auto saved = data::SaveManager::GetProgressInfo();
        return saved && saved->isPurchaser;
    }

    QuorvexPurchaser* purchaser = nullptr;
    InGameCurrencyPurchaser* exchange = nullptr;
    std::vector<std::string> started;
    std::vector<std::pair<std::string, bool>> completed;
};

}  // namespace commerce::testing
