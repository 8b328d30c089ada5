/*
 * Runs real-money sales from the product table to the granted rewards. Awake loads the catalogue
 * and starts the store with one id per product; a failed start is retried after a delay and at
 * scene loads. BuyConsumable only asks the store to begin. The outcome comes back through the
 * listener, where ProcessPurchase validates the receipt, grants through GiveTheReward, raises
 * OnPurchaseCompletion and confirms. The static productList is shared by the price and reward
 * lookups, and SetProductMoneyValue can change it during the run.
 */
#include "QuorvexPurchaser.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/bundles/ParsedAssets.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveBatch.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/StoreService.h"

namespace commerce {

ENGINE_TYPE(QuorvexPurchaser);

namespace {

using Quorvex::Analytics::AnalyticsBroadcaster;
using Quorvex::Analytics::NumericParams;
using Quorvex::Analytics::TextParams;

constexpr const char* kInAppPurchase = "In_App_Purchase";

services::StoreService* Store() {
    return services::StoreService::Get();
}

// The game's name of a store id: what follows its last ".".
std::string NameOfStoreId(const std::string& productId) {
    // With the prefix com.game, the id com.game.pack_1 gives pack_1; an id without a dot comes
    // back whole. This undoes GetProductID as long as the product's name has no dot of its own.
    const size_t dot = productId.rfind('.');
    return dot == std::string::npos ? productId : productId.substr(dot + 1);
}

const services::StoreProduct* StoreProductOf(const std::string& productName) {
    // IsInitialized also checks that Store() isn't null, which the next line relies on.
    if (!QuorvexPurchaser::IsInitialized()) return nullptr;
    return Store()->GetProduct(QuorvexPurchaser::GetProductID(productName));
}

std::string InitiatedFrom() {
    const auto* variables = data::CommonVariables::Instance.Get();
    return variables ? variables->InitiatedPurchaseFrom : std::string(data::CommonVariables::kNowhere);
}

}  // namespace

void QuorvexPurchaser::Describe(engine::Fields<QuorvexPurchaser>& fields) {
    fields.Call("InitializePurchasing", &QuorvexPurchaser::InitializePurchasing);
    fields.Call("RestorePurchases", &QuorvexPurchaser::RestorePurchases);
}

bool QuorvexPurchaser::IsInitialized() {
    return instance && Store() && Store()->IsInitialized();
}

void QuorvexPurchaser::Awake() {
    // A duplicate must not reload the catalogue, which may already hold changes made by
    // SetProductMoneyValue, nor add a second scene handler.
    if (instance) return;
    instance = this;
    productList.emplace();
    if (auto asset = data::ParsedAssets::FromResources<commerce::ProductList>(ProductList::kResourcePath)) {
        productList->productBundleIDFirstPart = asset->productBundleIDFirstPart;
        productList->products = asset->products;
    }
    engine::Scenes::OnLoaded.Add(this, &QuorvexPurchaser::OnSceneLoaded);
    InitializePurchasing();
}

void QuorvexPurchaser::OnDestroy() {
    if (!IsLive()) return;
    engine::Scenes::OnLoaded.Remove(this, &QuorvexPurchaser::OnSceneLoaded);
    instance = nullptr;
}

// Gives a store that isn't up yet another chance at each scene load, and otherwise repeats
// OnPurchaserInit for the new scene.
void QuorvexPurchaser::OnSceneLoaded(engine::Scene&) {
    InitializePurchasing();
}

void QuorvexPurchaser::InitializePurchasing() {
    // With the store already up, only the event is raised again, so objects that subscribed after
    // the first start still hear of it.
    if (IsInitialized()) {
        engine::Log::Info("IAP: Already initialized, call the event!");
        OnPurchaserInit.Raise();
        return;
    }
    // The flag keeps a single request in flight: a scene load during start-up returns here instead
    // of registering a second listener.
    if (initializing || !Store() || !productList) return;
    engine::Log::Info("IAP: Start Initialization");
    // Cancels a retry left by OnInitializeFailed, since this attempt takes its place.
    CancelCall("InitializePurchasing");
    initializing = true;
    std::vector<std::string> ids;
    for (const auto& product : productList->products) ids.push_back(GetProductID(product.ProductName));
    services::StoreListener listener;
    listener.initialized = [this] { OnInitialized(); };
    listener.initializeFailed = [this](const std::string& reason) { OnInitializeFailed(reason); };
    listener.processPurchase = [this](const services::StorePurchase& purchase) { ProcessPurchase(purchase); };
    listener.purchaseFailed = [this](const std::string& id, const std::string& reason) {
        OnPurchaseFailed(id, reason);
    };
    Store()->Initialize(ids, std::move(listener), LifeFlag());
}

void QuorvexPurchaser::OnInitialized() {
    initializing = false;
    engine::Log::Info("IAP: OnInitialized: PASS");
    OnPurchaserInit.Raise();
}

void QuorvexPurchaser::OnInitializeFailed(const std::string& reason) {
    // Cleared before the retry is set; otherwise the delayed call would return at the flag check
    // and the store would never start.
    initializing = false;
    engine::Log::Info("IAP: OnInitializeFailed InitializationFailureReason:{}", reason);
    CallLater("InitializePurchasing", kRetrySeconds);
}

std::string QuorvexPurchaser::GetProductID(const std::string& productName) {
    const std::string prefix = productList ? productList->productBundleIDFirstPart : std::string();
    return fmt::format("{0}.{1}", prefix, productName);
}

void QuorvexPurchaser::BuyConsumable(const std::string& productName) {
    // Names outside the catalogue are refused before any money is asked for, because
    // ProcessPurchase grants nothing for them.
    if (!productList || !productList->Contains(productName)) {
        engine::Log::Info("IAP: Product Name Not Found - {}", productName);
        return;
    }
    try {
        if (!IsInitialized()) {
            engine::Log::Info("IAP: BuyProductID FAIL. Not initialized.");
            return;
        }
        const std::string id = GetProductID(productName);
        const services::StoreProduct* product = Store()->GetProduct(id);
        if (!product || !product->availableToPurchase) {
            engine::Log::Info(
                "IAP: BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                "purchase");
            return;
        }
        engine::Log::Info("IAP: Purchasing product asychronously: '{0}'", id);
        // Raised before the request, so listeners hear of the start ahead of the completion even
        // if the store answers at once. The early returns above raise no event.
        OnPurchaseStart.Raise(productName);
        Store()->InitiatePurchase(id);
    } catch (const std::exception& error) {
        engine::Log::Info("IAP: BuyProductID: FAIL. Exception during purchase. {}", error.what());
    }
}

void QuorvexPurchaser::ProcessPurchase(const services::StorePurchase& purchase) {
    engine::Log::Info("IAP: ProcessPurchase: CALLED");
    // The store's record of the purchase and its rewards reach the save together.
    const data::SaveBatch recordAndGrant;
    const std::string name = NameOfStoreId(purchase.productId);
    // Stays false for an unknown product, a rejected receipt, a failed grant or when no receipt is
    // from kGoogleStore; listeners of OnPurchaseCompletion get this value.
    bool granted = false;
    if (productList && productList->Contains(name)) {
        const std::string id = GetProductID(name);
        try {
            const std::string bundleId = productList->productBundleIDFirstPart;
            // Validation finishes before the loop's first pass, so when it throws
            // ReceiptSecurityError no reward has been given.
            for (const auto& receipt : Store()->Validate(purchase.receipt, bundleId)) {
                const TextParams source = {{"Source_of_Click", InitiatedFrom()}};
                AnalyticsBroadcaster::LogFinancialCustomEvent("IAP_ExtraInfo", id, 1, nullptr, &source);
                // Receipts of other stores get the extra-info event above, but neither the
                // purchase event nor the reward.
                if (receipt.store != kGoogleStore) continue;
                const services::StoreProduct* product = Store()->GetProduct(id);
                // The store may not return the product; the sale is then logged without a currency
                // and with a price of zero.
                AnalyticsBroadcaster::LogInAppPurchaseAndroid(
                    kConsumable, id, receipt.transactionId, product ? product->isoCurrencyCode : "",
                    receipt.purchaseDate, receipt.purchaseState,
                    product ? static_cast<float>(product->localizedPrice) : 0.0f, purchase.receipt);
                // The call stands to the left of || so that it runs for each matching receipt;
                // with the operands swapped, one success would skip the later grants.
                granted = GiveTheReward(name) || granted;
            }
        } catch (const services::ReceiptSecurityError&) {
            engine::Log::Info("IAP: Invalid receipt, not unlocking content");
        }
    }
    OnPurchaseCompletion.Raise(name, granted);
    // Confirming comes after the grant, so a run that stops earlier leaves the purchase
    // unconfirmed with the store.
    Store()->ConfirmPendingPurchase(purchase);
}

// Failures use the same event as finished purchases, so a listener that reacted to OnPurchaseStart
// has one event to wait for.
void QuorvexPurchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    OnPurchaseCompletion.Raise(NameOfStoreId(productId), false);
    engine::Log::Info("IAP: OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId, reason);
}

bool QuorvexPurchaser::GiveTheReward(const std::string& productKey) {
    try {
        const data::MoneyValue rewards = GetNewProductMoneyVal(productKey);
        // The throws in this function share the catch below, which logs the cause and turns it
        // into the false that ProcessPurchase passes on.
        if (!rewards.rewards) throw std::runtime_error("the product has no rewards");
        AddRewards(rewards, kInAppPurchase, productKey);
        auto* common = data::CommonDataManager::Instance.Get();
        if (!common || !common->CommonProgressInfo()) throw std::runtime_error("there is no progress record");
        // Set before SaveProgressInfo, which is handed the record that holds it. The upload comes
        // last, after both the rewards and this flag.
        common->CommonProgressInfo()->isPurchaser = true;
        data::SaveManager::SaveProgressInfo(common->CommonProgressInfo());
        ReportProgress(GetProductID(productKey));
        data::SaveManager::UploadAfterPurchase();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("IAP: Product " + productKey + " - " + error.what());
        return false;
    }
}

void QuorvexPurchaser::AddRewards(const data::MoneyValue& rewards, const std::string& category,
                                  const std::string& productName) {
    // Serves the store and the in-game exchange alike; category tells the two apart in the
    // earnings event.
    if (!rewards.rewards) return;
    for (const auto& reward : *rewards.rewards) {
        const std::string money = data::EnumName(reward.type);
        if (reward.isUnlimited) {
            // An unlimited reward's amount moves an expiry date forward instead of raising a
            // balance.
            data::SaveManager::ExtendUnlimitedMoneyExpireDate(reward.type, reward.amount);
            AnalyticsBroadcaster::LogCustomEvent("Unlimited_Consumable", money, static_cast<float>(reward.amount));
        } else {
            data::SaveManager::AddMoneyTypeCount(reward.type, reward.amount);
            AnalyticsBroadcaster::LogEarnVirtualCurrency(category, productName, money,
                                                         static_cast<float>(reward.amount));
        }
    }
}

void QuorvexPurchaser::ReportProgress(const std::string& storeId) {
    // Relies on GiveTheReward having checked that the manager and its progress record exist;
    // neither is checked again here.
    const auto& progress = data::CommonDataManager::Instance->CommonProgressInfo();
    // Whole days, rounded down: 47 hours after the start date count as 1.
    const auto days = std::chrono::floor<std::chrono::days>(engine::Clock::Now() - progress->appStartDate).count();
    NumericParams numbers = {{"Days_Since_App_Install", static_cast<double>(days)},
                             {"Exp_Level", static_cast<double>(data::SaveManager::GetExperienceLevel())}};
    const auto& levels = progress->CompletedLevelCounts;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Maps count from one and are padded to two digits, so index 0 is reported as Map01 and
        // index 9 as Map10.
        const int map = static_cast<int>(i) + 1;
        // The star list may be shorter than the level list; a map without an entry reports zero
        // stars.
        const int stars = i < progress->TotalStarCounts.size() ? progress->TotalStarCounts[i] : 0;
        numbers.emplace_back(fmt::format("Map{0:02}_Completed_Levels", map), levels[i]);
        numbers.emplace_back(fmt::format("Map{0:02}_Star_Count", map), stars);
    }
    AnalyticsBroadcaster::LogFinancialCustomEvent("IAP_Progress", storeId, 1, &numbers);
}

// This and the two lookups below go through StoreProductOf, so they give an empty string or zero
// until the store is up, and also for a product it doesn't return.
std::string QuorvexPurchaser::GetProductRealMoneyPrice(const std::string& productName) {
    if (const auto* product = StoreProductOf(productName)) return product->localizedPriceString;
    engine::Log::Info("IAP: Product not found to fetch real money price ({0})", productName);
    return "";
}

double QuorvexPurchaser::GetProductRealMoneyDecimal(const std::string& productName) {
    if (const auto* product = StoreProductOf(productName)) return product->localizedPrice;
    engine::Log::Info("IAP: Product not found to fetch real money decimal ({0})", productName);
    return 0;
}

std::string QuorvexPurchaser::GetProductRealMoneyCurrency(const std::string& productName) {
    if (const auto* product = StoreProductOf(productName)) return product->isoCurrencyCode;
    engine::Log::Info("IAP: Product not found to fetch real money currency ({0})", productName);
    return "";
}

// Gives the amounts without the increase ratio, as a pointer into the catalogue.
// SetProductMoneyValue may overwrite them or move them by adding a product, so copy what must
// last.
const data::MoneyValue* QuorvexPurchaser::GetOldProductMoneyVal(const std::string& productName) {
    const auto* product = productList ? productList->GetProduct(productName) : nullptr;
    return product ? &product->ProductMoneyVal : nullptr;
}

data::MoneyValue QuorvexPurchaser::GetNewProductMoneyVal(const std::string& productName) {
    const auto* product = productList ? productList->GetProduct(productName) : nullptr;
    if (!product) return {};
    // A ratio of 0.5 multiplies by 1.5, so 100 coins become 150, and a ratio of 0 changes nothing.
    // The catalogue keeps its base amounts, so repeated calls don't add up.
    return product->ProductMoneyVal * (1 + product->AmountIncreaseRatio());
}

void QuorvexPurchaser::SetProductMoneyValue(const std::string& productName, const data::MoneyValue& value,
                                            float amountIncreaseRatio) {
    if (!productList) return;
    // A known product keeps its header and sprite and takes only the new amounts and ratio; its
    // store id stays the same, so nothing is fetched.
    if (auto* product = productList->GetProduct(productName)) {
        product->ProductMoneyVal = value;
        product->SetAmountIncreaseRatio(amountIncreaseRatio);
        return;
    }
    ProductProperties added;
    added.ProductName = productName;
    added.ProductMoneyVal = value;
    added.SetAmountIncreaseRatio(amountIncreaseRatio);
    productList->products.push_back(std::move(added));
    // The id of an added product wasn't among those the store was started with, so it has to be
    // fetched on its own.
    if (instance) instance->InitializeNewProduct(productName);
}

void QuorvexPurchaser::InitializeNewProduct(const std::string& productName) {
    // Before the store is up there is nothing to extend: a start made later collects its ids from
    // the whole catalogue, this product included.
    if (!IsInitialized()) return;
    engine::Log::Info("IAP: Start Fetch additional productDefinition");
    Store()->FetchAdditionalProducts(
        {GetProductID(productName)},
        [] {
            engine::Log::Info("IAP: OnProductsFetched Additional Products are successfully added!");
            // The same event as after a start, so its listeners also learn of products that arrive
            // later.
            OnPurchaserInit.Raise();
        },
        [](const std::string& reason) {
            engine::Log::Info("IAP: OnAddProductFailed InitializationFailureReason:{}", reason);
        });
}

void QuorvexPurchaser::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Info("IAP: RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string platform = Store()->Platform();
    if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
        engine::Log::Info("IAP: RestorePurchases FAIL. Not supported on this platform. Current = {}", platform);
        return;
    }
    engine::Log::Info("IAP: RestorePurchases started ...");
    // The callback only logs the result and grants nothing itself.
    Store()->RestoreTransactions([](bool result) {
        engine::Log::Info(
            "IAP: RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", result);
    });
}

}  // namespace commerce
