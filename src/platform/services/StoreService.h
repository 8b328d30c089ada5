#pragma once
// The app store: a catalogue of consumable products with prices, purchases and their receipts.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace services {

// One product as the store sells it.
struct StoreProduct {
    std::string id;
    std::string localizedPriceString;  // "$4.99"
    double localizedPrice = 0;
    std::string isoCurrencyCode;  // "USD"
    bool availableToPurchase = false;
};

// A purchase the store reports; `receipt` is the raw receipt text the validator reads.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

// One receipt the validator accepted.
struct ValidatedReceipt {
    std::string store;  // "GooglePlay", "AppleAppStore"
    std::string productId;
    std::string transactionId;
    std::string purchaseDate;
    std::string purchaseState;
};

// A receipt that does not check out against the store's keys.
struct ReceiptSecurityError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the store calls back with. Every call arrives on the main thread, on a later frame.
struct StoreListener {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    // Called for every purchase the store holds; the purchase stays pending until confirmed.
    std::function<void(const StorePurchase& purchase)> processPurchase;
    std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
};

// Sells the game's consumables. Product ids are those of the catalogue given at initialisation.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener listener,
                            std::shared_ptr<engine::Life> owner) = 0;
    virtual bool IsInitialized() const = 0;
    // Null before initialisation and for an id the store does not sell.
    virtual const StoreProduct* GetProduct(const std::string& productId) const = 0;
    virtual void FetchAdditionalProducts(const std::vector<std::string>& productIds, std::function<void()> fetched,
                                         std::function<void(const std::string& reason)> failed) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // The game has granted (or refused) the purchase: the store never delivers it again. Write the
    // grant before this, in the same frame, so that both reach the save together.
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
    // Apple platforms only; `done` tells whether the restore request went through.
    virtual void RestoreTransactions(std::function<void(bool result)> done) = 0;
    // "Linux", "IPhonePlayer", ...
    virtual std::string Platform() const = 0;
    // The receipts of a purchase, checked with the store's keys (a setting of the service, never in
    // the build or a log) for the app `bundleId`. Throws ReceiptSecurityError for a receipt that
    // fails the check.
    virtual std::vector<ValidatedReceipt> Validate(const std::string& receipt, const std::string& bundleId) const = 0;

    // The implementation the game uses; src/app sets it. Null until set.
    static StoreService* Get();
    static void Set(std::unique_ptr<StoreService> service);
};

}  // namespace services
