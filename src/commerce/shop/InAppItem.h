#pragma once
// Shop tiles: one product by name, with what it grants and its price.

#include <optional>
#include <string>

#include "commerce/purchases/ProductList.h"
#include "data/records/MoneyValue.h"
#include "data/save/MoneyType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
class GiveAwayContainer;
class PriceInfoArea;
}  // namespace shell

namespace commerce {

// The tile base. It shows what the product under its current name grants: the last plain reward
// in its reward area, the give-aways in their row. A campaign tile keeps the picture its offer
// gives it.
class InAppItem : public engine::Component {
public:
    static constexpr const char* kRealPriceText = "PurchaseButton/RealPriceText";
    static constexpr const char* kExtraBadge = "ExtraBadge";

    static void Describe(engine::Fields<InAppItem>& fields);

    const std::string& ProductName() const { return productName; }
    // The catalogue's product under the tile's current name, as it was when last drawn.
    const std::optional<commerce::ProductProperties>& ProductProperties() const { return productProperties; }
    bool IsCampaignIAP() const { return isCampaignIAP; }
    void SetCampaignIAP(bool campaign) { isCampaignIAP = campaign; }

    // Switches the tile to another product and draws it.
    void ChangeProductName(const std::string& newProductName);
    void SetItemImage(const engine::SpriteName& sprite);
    engine::SpriteName GetItemImage() const;
    void SetInteractable(bool condition);
    virtual void UpdateProductPrices();

protected:
    void Awake() override;
    void Start() override { UpdateProductPrices(); }

    // Records where the purchase comes from; the tile kinds then buy.
    virtual void OnClickPurchase(const std::string& name);
    void CreateAndSet();

    std::string productName;
    bool isCampaignIAP = false;
    engine::Ref<engine::Text> realPriceText;
    engine::Ref<shell::PriceInfoArea> gameCurrencyText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Object> extraBadge;
    engine::Ref<shell::CountDownTimer> campaignTimer;
    engine::Ref<shell::GiveAwayContainer> gaContainer;
    engine::Ref<engine::Button> inAppButton;
    std::optional<commerce::ProductProperties> productProperties;
    engine::SpriteName itemSprite;

private:
    void LookUpProduct();
};

// A tile sold for real money: the store's price on its button.
class InAppRealItem : public InAppItem {
public:
    static void Describe(engine::Fields<InAppRealItem>& fields) { fields.Inherit<InAppItem>(); }

    void UpdateProductPrices() override;

protected:
    void OnClickPurchase(const std::string& name) override;
};

// A tile sold for coins or diamonds, with what the player holds of the reward's money.
class InAppGameItem : public InAppItem {
public:
    static constexpr const char* kYouHave = "YouHave";

    static void Describe(engine::Fields<InAppGameItem>& fields);

    void UpdateProductPrices() override;
    void ShowAmountText(data::MoneyType moneyType);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClickPurchase(const std::string& name) override;

private:
    void ShowTheInfo(const data::CurrencyReward& reward);

    bool shouldShowInfo = false;
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Text> youHaveAmount;
    engine::Ref<engine::Object> infoButton;
    std::optional<data::MoneyValue> newMoneyValue;
    int moneyListener = 0;
};

}  // namespace commerce
