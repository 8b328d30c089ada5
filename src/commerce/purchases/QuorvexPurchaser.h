#pragma once
// The game's one door to the app store: the run's catalogue, buying by name, checking receipts and
// granting what a purchase bought.

#include <optional>
#include <string>

#include "ProductList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Scene;
}  // namespace engine

namespace services {
struct StorePurchase;
}  // namespace services

namespace commerce {

// Lives on the persistent root; the first one woken stays in charge. It starts the store at wake
// and at every scene load until the store is up (again a minute after a failure), registering
// every catalogue product as a consumable. Other features hear of purchases only through its three
// events. A purchase is granted in the frame the store delivers it and confirmed in the same
// frame, so the grant and the store's record reach the save together.
class QuorvexPurchaser : public engine::Component {
public:
    static constexpr const char* kAppleStore = "AppleAppStore";
    static constexpr const char* kGoogleStore = "GooglePlay";
    static constexpr const char* kConsumable = "Consumable";
    static constexpr float kRetrySeconds = 60.0f;

    static inline engine::Ref<QuorvexPurchaser> instance;
    // The run's catalogue; none before the first wrapper wakes.
    static inline std::optional<commerce::ProductList> productList;

    static inline engine::Event<> OnPurchaserInit;
    static inline engine::Event<const std::string&> OnPurchaseStart;
    // The product name, and whether its rewards were granted.
    static inline engine::Event<const std::string&, bool> OnPurchaseCompletion;

    static QuorvexPurchaser* Instance() { return instance.Get(); }
    static commerce::ProductList* ProductList() { return productList ? &*productList : nullptr; }
    // The store is up for this run.
    static bool IsInitialized();

    static void Describe(engine::Fields<QuorvexPurchaser>& fields);

    // Callers set CommonVariables::InitiatedPurchaseFrom first.
    void BuyConsumable(const std::string& productName);
    void RestorePurchases();
    void InitializePurchasing();

    // "{prefix}.{name}".
    static std::string GetProductID(const std::string& productName);
    static std::string GetProductRealMoneyPrice(const std::string& productName);
    static double GetProductRealMoneyDecimal(const std::string& productName);
    static std::string GetProductRealMoneyCurrency(const std::string& productName);
    // The product's own bundle before the increase ratio; null for a name not in the catalogue.
    static const data::MoneyValue* GetOldProductMoneyVal(const std::string& productName);
    // What one purchase grants now: every amount times 1 + the ratio, rounded up. A name not in
    // the catalogue gives a bundle without a reward list.
    static data::MoneyValue GetNewProductMoneyVal(const std::string& productName);
    // A known product takes a copy of the bundle and the ratio; a new name is added and offered
    // to the store.
    static void SetProductMoneyValue(const std::string& productName, const data::MoneyValue& value,
                                     float amountIncreaseRatio);
    // Adds every reward in order (unlimited ones extend their use) and reports each earning under
    // the category.
    static void AddRewards(const data::MoneyValue& rewards, const std::string& category,
                           const std::string& productName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsLive() const { return instance.Get() == this; }
    void OnSceneLoaded(engine::Scene& scene);
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const services::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void InitializeNewProduct(const std::string& productName);
    // True only when every reward was added.
    bool GiveTheReward(const std::string& productKey);
    static void ReportProgress(const std::string& storeId);

    bool initializing = false;
};

}  // namespace commerce
