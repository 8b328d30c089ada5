#pragma once
// The app store on this machine: the catalogue's prices from a table, a confirm dialog that says no
// money is charged, and receipts signed with a key that only this data folder holds.

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "services/StoreService.h"

namespace engine {
class Text;
}  // namespace engine

namespace local {

// Every product of the price table is on sale. Scripted outcomes: "init-fail" (the store cannot
// start), "unavailable" (purchasing is switched off), "cancel" (the player says no at once) and
// "bad-receipt" (the purchase arrives with a receipt that fails the check). A purchase is counted
// in the preferences in the frame that delivers it, so the grant and the count commit together.
class LocalStore final : public services::StoreService {
public:
    static constexpr const char* kServiceName = "store";
    static constexpr std::array<std::string_view, 4> kOutcomes = {"init-fail", "unavailable", "cancel", "bad-receipt"};
    static constexpr const char* kPriceTable = "Data/Services/StorePrices";
    static constexpr const char* kDialogTemplate = "Prefabs/Services/StoreDialog";
    static constexpr const char* kKeyFile = "store-key";
    static constexpr const char* kTransactionCountKey = "LocalStore/Transactions";
    static constexpr const char* kStoreName = "GooglePlay";

    // The signing key lives in the data folder and is made on first use.
    explicit LocalStore(const std::filesystem::path& dataDir);
    ~LocalStore() override;

    void Initialize(const std::vector<std::string>& productIds, services::StoreListener listener,
                    std::shared_ptr<engine::Life> owner) override;
    bool IsInitialized() const override { return initialized_; }
    const services::StoreProduct* GetProduct(const std::string& productId) const override;
    void FetchAdditionalProducts(const std::vector<std::string>& productIds, std::function<void()> fetched,
                                 std::function<void(const std::string& reason)> failed) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const services::StorePurchase& purchase) override;
    void RestoreTransactions(std::function<void(bool result)> done) override;
    std::string Platform() const override { return "LinuxPlayer"; }
    std::vector<services::ValidatedReceipt> Validate(const std::string& receipt,
                                                     const std::string& bundleId) const override;

    // The dialog's answer.
    void Answer(const std::string& productId, bool bought);

private:
    void AddProducts(const std::vector<std::string>& productIds);
    void Deliver(const std::string& productId, bool goodReceipt);
    std::string Sign(std::string_view payload) const;
    const std::string& Key() const;

    std::filesystem::path keyFile_;
    mutable std::string key_;
    std::map<std::string, double> prices_;  // by product name
    std::map<std::string, services::StoreProduct> products_;
    services::StoreListener listener_;
    std::shared_ptr<engine::Life> owner_;
    bool initialized_ = false;
    bool purchasing_ = false;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

// The confirm dialog over everything, taking every tap, with the product's price and the word
// that nothing is charged.
class LocalStoreDialog : public engine::Component {
public:
    static void Describe(engine::Fields<LocalStoreDialog>& fields);

    void Open(LocalStore& opener, const services::StoreProduct& product, std::shared_ptr<engine::Life> openerLife);
    void Buy() { Close(true); }
    void Cancel() { Close(false); }

protected:
    // A scene load that takes the dialog away is a cancellation.
    void OnDestroy() override;

private:
    void Close(bool bought);

    engine::Ref<engine::Text> priceText;
    LocalStore* store = nullptr;
    std::shared_ptr<engine::Life> storeLife;
    std::string productId;
    bool answered = false;
};

}  // namespace local
