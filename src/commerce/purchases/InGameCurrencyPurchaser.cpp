/*
 * Sells products for in-game money. Awake copies the price table into a static list that the
 * lookups by name read. BuyConsumable takes the price from that table but the rewards from
 * QuorvexPurchaser's catalogue, so a product must stand in both under the same name. It checks the
 * balance, then takes the price and calls Grant; a short balance goes to ShowShortfall instead and
 * nothing is taken.
 */
#include "InGameCurrencyPurchaser.h"

#include <algorithm>

#include <fmt/format.h>

#include "QuorvexPurchaser.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/bundles/ParsedAssets.h"
#include "data/save/SaveBatch.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "meta/rewards/CoinConverter.h"
#include "shell/toolkit/MoneyTypeUIManager.h"
#include "shell/warnings/WarningPopupManager.h"

namespace commerce {

ENGINE_TYPE(InGamePurchasableList);
ENGINE_TYPE(InGameCurrencyPurchaser);

namespace {

using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

// Null both before the table is loaded and for an unknown name, so callers need a single check.
const InGamePurchasableProperties* Find(const std::string& productName) {
    const auto* list = InGameCurrencyPurchaser::InGamePurchasableList();
    return list ? list->GetProduct(productName) : nullptr;
}

}  // namespace

const InGamePurchasableProperties* InGamePurchasableList::GetProduct(std::string_view productName) const {
    const auto found = std::ranges::find(products, productName, &InGamePurchasableProperties::ProductName);
    // The pointer leads into products and is valid only until that vector changes.
    return found == products.end() ? nullptr : &*found;
}

void InGameCurrencyPurchaser::Awake() {
    if (instance) return;
    instance = this;
    // Created empty first, so with a missing asset there is still a list, in which no name is
    // found.
    inGamePurchasableList.emplace();
    if (auto asset =
            data::ParsedAssets::FromResources<commerce::InGamePurchasableList>(InGamePurchasableList::kResourcePath))
        inGamePurchasableList->products = asset->products;
}

void InGameCurrencyPurchaser::OnDestroy() {
    // Only the serving component clears the instance, so removing a duplicate doesn't unseat it.
    if (instance.Get() == this) instance = nullptr;
}

void InGameCurrencyPurchaser::BuyConsumable(const std::string& productName) {
    const InGamePurchasableProperties* product = Find(productName);
    if (!product) {
        engine::Log::Info("InGameCurrencyPurchaser: Product Name Not Found - {}", productName);
        return;
    }
    // Without a twin in the real-money catalogue there is nothing to grant, so nothing is taken.
    if (!QuorvexPurchaser::GetNewProductMoneyVal(productName).rewards) {
        engine::Log::Warning("InGameCurrencyPurchaser: Product {} has no rewards in the product list", productName);
        return;
    }
    const data::CurrencyReward price = product->ProductMoneyVal;
    // A balance equal to the price is enough: at a price of 100, a player with 100 buys and one
    // with 99 gets the shortfall popup.
    if (SaveManager::GetMoneyCount(price.type) < price.amount) return ShowShortfall(price);
    // Lives until the function returns, so the price taken and the rewards added by Grant fall in
    // the same batch.
    const data::SaveBatch payAndGrant;
    SaveManager::DecreaseMoneyTypeCount(price.type, price.amount);
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kExchange, productName, data::EnumName(price.type),
                                                  static_cast<float>(price.amount));
    Grant(productName);
}

// Coins short go through the converter, so its amounts are the shortfall's and its button pays.
void InGameCurrencyPurchaser::ShowShortfall(const data::CurrencyReward& price) {
    auto* warnings = shell::WarningPopupManager::Instance();
    if (!warnings) return;
    if (price.type == MoneyType::Diamond) return warnings->ShowWarningByName(kNoDiamondWarning);
    // Money other than diamonds and coins has no popup, and the purchase just ends.
    if (price.type != MoneyType::Coin) return;
    // The whole price is passed, not the missing part: at a price of 500 with 300 held, the
    // converter is given 500.
    if (auto* converter = warnings->CoinConverter()) converter->SetAndShowNotEnoughCoinPopup(price.amount);
}

void InGameCurrencyPurchaser::Grant(const std::string& productName) {
    try {
        QuorvexPurchaser::AddRewards(QuorvexPurchaser::GetNewProductMoneyVal(productName), kExchange, productName);
    } catch (const std::exception& error) {
        engine::Log::Error("InGameCurrencyPurchaser: Product " + productName + " - " + error.what());
    }
}

std::string InGameCurrencyPurchaser::GetProductPriceToBuy(const std::string& productName) {
    const auto* product = Find(productName);
    return product ? fmt::format("{}", product->ProductMoneyVal.amount) : std::string();
}

engine::SpriteName InGameCurrencyPurchaser::GetProductPriceSprite(const std::string& productName) {
    const auto* product = Find(productName);
    const auto* table = shell::MoneyTypeUIManager::Instance();
    // The product, the table or the entry for its money type may be absent; each case ends in an
    // empty sprite name.
    const auto* money = product && table ? table->GetMoneyData(product->ProductMoneyVal.type) : nullptr;
    return money ? money->rewardSprite : engine::SpriteName{};
}

}  // namespace commerce
