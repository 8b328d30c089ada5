#pragma once
// The exchange: shop products paid with coins or diamonds instead of real money.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/CurrencyReward.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace commerce {

// One product of the exchange: its price. What it grants is the real-money catalogue's product of
// the same name, with that product's current increase ratio.
struct InGamePurchasableProperties {
    data::MoneyType MoneyType = data::MoneyType::Coin;  // as the table says; the price's own type is used
    std::string ProductName;
    data::CurrencyReward ProductMoneyVal;

    static void Describe(engine::Fields<InGamePurchasableProperties>& fields) {
        fields("MoneyType", &InGamePurchasableProperties::MoneyType)(
            "ProductName", &InGamePurchasableProperties::ProductName)("ProductMoneyVal",
                                                                      &InGamePurchasableProperties::ProductMoneyVal);
    }
};

// The design table "Data/Common/InGamePurchasableList".
struct InGamePurchasableList {
    static constexpr const char* kResourcePath = "Data/Common/InGamePurchasableList";

    std::vector<InGamePurchasableProperties> products;

    bool Contains(std::string_view productName) const { return GetProduct(productName) != nullptr; }
    // The first product of that name, or null.
    const InGamePurchasableProperties* GetProduct(std::string_view productName) const;

    static void Describe(engine::Fields<InGamePurchasableList>& fields) {
        fields("products", &InGamePurchasableList::products);
    }
};

// Lives on the persistent root; the first one woken serves the run. A sale checks the balance,
// offers the shortfall when it is short, takes the price and grants the rewards. It never makes
// the player a purchaser and raises none of the store's events.
class InGameCurrencyPurchaser : public engine::Component {
public:
    static constexpr const char* kExchange = "In_Game_Currency_Exchange";
    static constexpr const char* kNoDiamondWarning = "NoDiamondPopupMenu";

    static inline engine::Ref<InGameCurrencyPurchaser> instance;
    static inline std::optional<commerce::InGamePurchasableList> inGamePurchasableList;

    static InGameCurrencyPurchaser* Instance() { return instance.Get(); }
    static const commerce::InGamePurchasableList* InGamePurchasableList() {
        return inGamePurchasableList ? &*inGamePurchasableList : nullptr;
    }

    static void Describe(engine::Fields<InGameCurrencyPurchaser>&) {}

    void BuyConsumable(const std::string& productName);
    // The price as decimal digits; "" for a name not in the exchange.
    static std::string GetProductPriceToBuy(const std::string& productName);
    // The price's money picture; empty for a name not in the exchange.
    static engine::SpriteName GetProductPriceSprite(const std::string& productName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void ShowShortfall(const data::CurrencyReward& price);
    static void Grant(const std::string& productName);
};

}  // namespace commerce
