/*
 * Plays an app store on this machine, from price list to signed receipt. The constructor loads the
 * prices, Initialize turns the priced ids into products, and InitiatePurchase opens a dialog whose
 * answer comes back through Answer. A yes goes on to Deliver, which counts the purchase and hands
 * the listener a receipt that Validate can later check with the same key. Callbacks to the game
 * run inside functions posted with life_, so callers get their results through the callbacks and
 * not from the call itself. The dialog shares life_ too, to know whether the store still exists
 * when it answers.
 */
#include "LocalStore.h"

#include <fstream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ScriptedOutcomes.h"
#include "engine/assets/Records.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "services/ServiceAnswers.h"

namespace local {

ENGINE_TYPE(LocalStoreDialog);

namespace {

using nlohmann::json;
using services::ReceiptSecurityError;

constexpr const char* kCurrency = "USD";
constexpr size_t kKeyBytes = 32;

// One price of the local store's table.
struct StorePrice {
    std::string product;
    double price = 0;

    static void Describe(engine::Fields<StorePrice>& fields) {
        fields("product", &StorePrice::product)("price", &StorePrice::price);
    }
};

struct StorePriceTable {
    std::vector<StorePrice> prices;

    static void Describe(engine::Fields<StorePriceTable>& fields) { fields("prices", &StorePriceTable::prices); }
};

// What follows the last "." of a store id: the game's product name.
std::string NameOf(const std::string& productId) {
    // "com.example.game.coins" gives "coins"; an id without a dot is its own name. The price table
    // is searched by this name, so ids that differ only before the last dot share a price.
    const size_t dot = productId.rfind('.');
    return dot == std::string::npos ? productId : productId.substr(dot + 1);
}

// The part before the last dot, "com.example.game" for "com.example.game.coins", or the empty text
// without a dot. It goes into the receipt as the package name, which Validate compares with the
// bundle id.
std::string PackageOf(const std::string& productId) {
    const size_t dot = productId.rfind('.');
    return dot == std::string::npos ? std::string() : productId.substr(0, dot);
}

// A keyed 64-bit FNV-1a over key, text and key again: enough to tell a receipt this store signed
// from one it did not.
uint64_t KeyedHash(std::string_view key, std::string_view text) {
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](std::string_view part) {
        // The loop variable is unsigned so that bytes above 127 enter as 128 to 255 and not as
        // negative numbers. The product wraps modulo 2^64, which is well defined for unsigned
        // integers.
        for (unsigned char c : part) hash = (hash ^ c) * 1099511628211ULL;
    };
    mix(key);
    mix(text);
    mix(key);
    return hash;
}

// Looks the outcome up at the moment of the call, so a check inside a posted function sees what is
// scripted when that function runs.
bool Scripted(std::string_view outcome) {
    return ScriptedOutcomes::Get(LocalStore::kServiceName) == outcome;
}

}  // namespace

ENGINE_TYPE(StorePrice);
ENGINE_TYPE(StorePriceTable);

// A table that fails to load is logged and leaves the prices empty; Initialize then reports
// "NoProductsAvailable". If a product is listed twice, the later row wins.
LocalStore::LocalStore(const std::filesystem::path& dataDir) : keyFile_(dataDir / kKeyFile) {
    try {
        if (auto table = engine::Records::Load<StorePriceTable>(kPriceTable))
            for (const auto& price : table->prices) prices_[price.product] = price.price;
    } catch (const engine::LoadError& error) {
        engine::Log::Error("LocalStore: {}", error.what());
    }
}

// An open dialog holds a plain pointer to the store and shares this life; clearing the flag keeps
// it from calling a store that is gone.
LocalStore::~LocalStore() {
    life_->alive = false;
}

// Takes the key from memory, then from the first line of the key file, and makes a new one only if
// both are empty. Receipts signed under an earlier key no longer pass Validate once the file is
// lost.
const std::string& LocalStore::Key() const {
    if (!key_.empty()) return key_;
    std::ifstream in(keyFile_);
    std::getline(in, key_);
    if (!key_.empty()) return key_;
    std::random_device device;
    // Two digits a byte, with a leading zero kept (7 becomes "07"), so 32 bytes always give 64
    // characters.
    for (size_t i = 0; i < kKeyBytes; ++i) key_ += fmt::format("{:02x}", device() & 0xFF);
    std::ofstream out(keyFile_, std::ios::trunc);
    out << key_ << '\n';
    // Leaves the signing key readable and writable by the file's owner alone. This overload throws
    // if the permissions cannot be set.
    std::filesystem::permissions(keyFile_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    return key_;
}

std::string LocalStore::Sign(std::string_view payload) const {
    return fmt::format("{:016x}", KeyedHash(Key(), payload));
}

// Ids without a price are skipped silently, and an id added again refreshes its entry. The entries
// live in a std::map, so pointers given out by GetProduct stay valid while more products are
// added.
void LocalStore::AddProducts(const std::vector<std::string>& productIds) {
    for (const auto& id : productIds) {
        const auto price = prices_.find(NameOf(id));
        if (price == prices_.end()) continue;
        services::StoreProduct& product = products_[id];
        product.id = id;
        product.localizedPrice = price->second;
        product.localizedPriceString = fmt::format("${:.2f}", price->second);
        product.isoCurrencyCode = kCurrency;
        product.availableToPurchase = true;
    }
}

void LocalStore::Initialize(const std::vector<std::string>& productIds, services::StoreListener listener,
                            std::shared_ptr<engine::Life> owner) {
    listener_ = std::move(listener);
    owner_ = std::move(owner);
    services::ServiceAnswers::Post(
        [this, productIds] {
            // The owner may have gone between the call and this answer. A null owner counts as
            // alive.
            if (owner_ && !owner_->alive) return;
            if (Scripted("init-fail")) {
                if (listener_.initializeFailed) listener_.initializeFailed("PurchasingUnavailable");
                return;
            }
            AddProducts(productIds);
            if (products_.empty()) {
                if (listener_.initializeFailed) listener_.initializeFailed("NoProductsAvailable");
                return;
            }
            // Set before the callback, so that the listener can already call GetProduct from
            // within it.
            initialized_ = true;
            if (listener_.initialized) listener_.initialized();
        },
        life_);
}

const services::StoreProduct* LocalStore::GetProduct(const std::string& productId) const {
    if (!initialized_) return nullptr;
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : &found->second;
}

// Success means only that the request was handled: fetched also runs if none of the ids has a
// price, and GetProduct then returns null for them.
void LocalStore::FetchAdditionalProducts(const std::vector<std::string>& productIds, std::function<void()> fetched,
                                         std::function<void(const std::string&)> failed) {
    services::ServiceAnswers::Post(
        [this, productIds, fetched = std::move(fetched), failed = std::move(failed)] {
            if (!initialized_ || Scripted("init-fail")) {
                if (failed) failed("PurchasingUnavailable");
                return;
            }
            AddProducts(productIds);
            if (fetched) fetched();
        },
        life_);
}

// The checks run in a fixed order and the first that hits gives the reason, so an unknown product
// is reported as "PurchasingUnavailable" even while another purchase is open.
void LocalStore::InitiatePurchase(const std::string& productId) {
    services::ServiceAnswers::Post(
        [this, productId] {
            const services::StoreProduct* product = GetProduct(productId);
            const auto fail = [&](const char* reason) {
                if (listener_.purchaseFailed && (!owner_ || owner_->alive)) listener_.purchaseFailed(productId, reason);
            };
            if (!product || Scripted("unavailable")) return fail("PurchasingUnavailable");
            if (purchasing_) return fail("ExistingPurchasePending");
            if (Scripted("cancel")) return fail("UserCancelled");
            engine::Scene* scene = engine::Scenes::Active();
            const auto* dialog = engine::SceneFiles::LoadTemplate(kDialogTemplate);
            if (!scene || !dialog) return fail("PurchasingUnavailable");
            // Blocks further purchases until Answer clears it. It is set after the last check,
            // because the failing returns above never reach Answer.
            purchasing_ = true;
            engine::Object& made = engine::SceneFiles::Instantiate(*dialog, scene->Root());
            if (auto* confirm = made.Get<LocalStoreDialog>()) confirm->Open(*this, *product, life_);
        },
        life_);
}

void LocalStore::Answer(const std::string& productId, bool bought) {
    purchasing_ = false;
    // Read here and not in the posted function, so a change of script in between does not alter
    // this purchase's receipt. The flag above is likewise cleared first, which lets the listener
    // start another purchase from its callback.
    const bool goodReceipt = !Scripted("bad-receipt");
    services::ServiceAnswers::Post(
        [this, productId, bought, goodReceipt] {
            // Returns before Deliver, so a purchase whose owner has gone is not counted either.
            if (owner_ && !owner_->alive) return;
            if (!bought) {
                if (listener_.purchaseFailed) listener_.purchaseFailed(productId, "UserCancelled");
                return;
            }
            Deliver(productId, goodReceipt);
        },
        life_);
}

// Builds the receipt in two layers: the payload is turned into text, signed, and stored as a
// string inside the outer object. Validate can therefore sign exactly the same characters again,
// independent of how JSON would be written out a second time.
void LocalStore::Deliver(const std::string& productId, bool goodReceipt) {
    const int64_t number = engine::Preferences::GetLong(kTransactionCountKey) + 1;
    engine::Preferences::SetLong(kTransactionCountKey, number);
    // A stored count of 41 gives number 42 and "GPA.local-000042"; from 1000000 on the number
    // simply grows longer.
    const std::string transactionId = fmt::format("GPA.local-{:06}", number);
    const json payload = {{"orderId", transactionId},
                          {"packageName", PackageOf(productId)},
                          {"productId", productId},
                          {"purchaseTime", engine::Clock::UtcNow().ToIso()},
                          {"purchaseState", "Purchased"}};
    const std::string payloadText = payload.dump();
    // The scripted bad receipt carries a signature of a different text, so it is well formed but
    // fails the signature check in Validate.
    const std::string signature = goodReceipt ? Sign(payloadText) : Sign(payloadText + "forged");
    const json receipt = {
        {"Store", kStoreName}, {"TransactionID", transactionId}, {"Payload", payloadText}, {"Signature", signature}};
    const services::StorePurchase purchase{productId, transactionId, receipt.dump()};
    if (listener_.processPurchase) listener_.processPurchase(purchase);
}

void LocalStore::ConfirmPendingPurchase(const services::StorePurchase&) {
    // Nothing stays pending here: a purchase is delivered once, in the frame that counts it.
}

// Always answers false, as the store keeps no list of past purchases to restore.
void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    services::ServiceAnswers::Post(
        [done = std::move(done)] {
            if (done) done(false);
        },
        life_);
}

std::vector<services::ValidatedReceipt> LocalStore::Validate(const std::string& receipt,
                                                             const std::string& bundleId) const {
    // With exceptions switched off, unreadable text gives a discarded value. That is no object, so
    // it ends in the same ReceiptSecurityError as a missing field.
    const json parsed = json::parse(receipt, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("Payload") || !parsed["Payload"].is_string() ||
        !parsed.contains("Signature") || !parsed["Signature"].is_string())
        throw ReceiptSecurityError("the receipt cannot be read");
    const std::string payloadText = parsed["Payload"].get<std::string>();
    // The signature is checked before anything inside the payload is read, so the fields returned
    // below come from signed text.
    if (parsed["Signature"].get<std::string>() != Sign(payloadText))
        throw ReceiptSecurityError("the receipt's signature does not match");
    const json payload = json::parse(payloadText, nullptr, false);
    if (!payload.is_object() || payload.value("packageName", "") != bundleId)
        throw ReceiptSecurityError("the receipt is for another app");
    return {{parsed.value("Store", ""), payload.value("productId", ""), payload.value("orderId", ""),
             payload.value("purchaseTime", ""), payload.value("purchaseState", "")}};
}

void LocalStoreDialog::Describe(engine::Fields<LocalStoreDialog>& fields) {
    fields("priceText", &LocalStoreDialog::priceText);
    fields.Call("Buy", &LocalStoreDialog::Buy);
    fields.Call("Cancel", &LocalStoreDialog::Cancel);
}

void LocalStoreDialog::Open(LocalStore& opener, const services::StoreProduct& product,
                            std::shared_ptr<engine::Life> openerLife) {
    store = &opener;
    storeLife = std::move(openerLife);
    // The id is copied, so the dialog does not depend on the product entry after this call.
    productId = product.id;
    if (priceText) priceText->SetText(product.localizedPriceString);
}

void LocalStoreDialog::Close(bool bought) {
    if (answered) return;
    // Set before Destroy, so that neither a second tap nor OnDestroy can report another answer for
    // the same purchase.
    answered = true;
    engine::Destroy(GetObject());
    if (store && storeLife && storeLife->alive) store->Answer(productId, bought);
}

// Without this answer the store would keep purchasing_ set, and later purchases would fail with
// "ExistingPurchasePending".
void LocalStoreDialog::OnDestroy() {
    if (answered) return;
    answered = true;
    if (store && storeLife && storeLife->alive) store->Answer(productId, false);
}

}  // namespace local
