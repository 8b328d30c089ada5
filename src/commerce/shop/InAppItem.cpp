/*
 * Draws shop tiles and passes their clicks on to a purchase. The base tile finds its parts at
 * wake, then draws at start and again after each name change, taking the rewards from the
 * catalogue by the current product name. The two tile kinds extend that draw with their own price,
 * and extend the click by first letting the base record where it came from and then buying, one
 * through the store and the other through the in-game exchange. The in-game tile also listens for
 * money changes to keep the held amount current between draws.
 */
#include "InAppItem.h"

#include <fmt/format.h>

#include "commerce/purchases/InGameCurrencyPurchaser.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/rewards/CurrencyImage.h"
#include "shell/menus/PopUpMenu.h"
#include "shell/toolkit/CountDownTimer.h"
#include "shell/toolkit/MoneyTypeUIManager.h"
#include "shell/widgets/GiveAwayContainer.h"
#include "shell/widgets/PriceInfoArea.h"

namespace commerce {

ENGINE_TYPE(InAppItem);
ENGINE_TYPE(InAppRealItem);
ENGINE_TYPE(InAppGameItem);

namespace {

constexpr const char* kYouHaveTerm = "YouHave";

}  // namespace

void InAppItem::Describe(engine::Fields<InAppItem>& fields) {
    fields("productName", &InAppItem::productName)("isCampaignIAP", &InAppItem::isCampaignIAP);
    fields.Call("ChangeProductName", &InAppItem::ChangeProductName);
    fields.Call("UpdateProductPrices", &InAppItem::UpdateProductPrices);
}

void InAppItem::LookUpProduct() {
    const auto* list = QuorvexPurchaser::ProductList();
    const auto* product = list ? list->GetProduct(productName) : nullptr;
    // A copy, so the tile keeps the values of its last draw when the catalogue changes. An unknown
    // name clears it, so no earlier product lingers.
    productProperties = product ? std::optional(*product) : std::nullopt;
}

void InAppItem::Awake() {
    engine::Object& self = GetObject();
    inAppButton = self.FindInChildren<engine::Button>(true);
    // The name is read at the click, so a tile switched to another product buys the new one. The
    // call is virtual and lands in the tile kind's override.
    if (inAppButton) inAppButton->onClick.AddListener([this] { OnClickPurchase(productName); }, LifeFlag());
    realPriceText = self.Find<engine::Text>(kRealPriceText);
    if (auto* marker = self.FindInChildren<meta::CurrencyImage>(true))
        itemImage = marker->GetObject().Get<engine::Image>();
    gameCurrencyText = self.FindInChildren<shell::PriceInfoArea>(true);
    extraBadge = self.Find(kExtraBadge);
    campaignTimer = self.FindInChildren<shell::CountDownTimer>(true);
    gaContainer = self.FindInChildren<shell::GiveAwayContainer>(true);
    LookUpProduct();
    // Needs the lookup above. A catalogue picture replaces one given before wake, unless it is
    // empty; a campaign tile skips this and keeps what it was given.
    if (productProperties && !isCampaignIAP) SetItemImage(productProperties->ProductSprite);
    // Puts up a picture that SetItemImage stored while there was no image yet.
    if (itemImage && !itemSprite.value.empty()) itemImage->SetSprite(itemSprite.value);
}

void InAppItem::ChangeProductName(const std::string& newProductName) {
    productName = newProductName;
    UpdateProductPrices();
}

// A picture given before the tile wakes waits for its image.
void InAppItem::SetItemImage(const engine::SpriteName& sprite) {
    if (sprite.value.empty()) return;
    itemSprite = sprite;
    if (itemImage) itemImage->SetSprite(sprite.value);
}

engine::SpriteName InAppItem::GetItemImage() const {
    return itemImage ? itemImage->sprite : itemSprite;
}

void InAppItem::SetInteractable(bool condition) {
    if (inAppButton) inAppButton->SetInteractable(condition);
}

void InAppItem::OnClickPurchase(const std::string&) {
    auto* variables = data::CommonVariables::Instance.Get();
    if (!variables) return;
    const auto* popup = GetObject().FindInParents<shell::PopUpMenu>();
    // Must be set before BuyConsumable runs, which is why the overrides call this base first. A
    // tile outside any popup records kNowhere.
    variables->InitiatedPurchaseFrom = popup ? popup->GetObject().Name() : std::string(data::CommonVariables::kNowhere);
}

void InAppItem::UpdateProductPrices() {
    LookUpProduct();
    // CreateAndSet uses the reward area without checking it, so this test has to stay in front of
    // the call.
    if (gameCurrencyText)
        CreateAndSet();
    else
        engine::Log::Info("InAppItem: no reward area at {}", shell::PriceInfoArea::PlaceOf(GetObject()));
}

// Looked up by the current name, so a tile switched to another product shows what it sells.
void InAppItem::CreateAndSet() {
    // Emptied first, since each draw adds its give-aways again and they would otherwise pile up.
    if (gaContainer) gaContainer->RemoveAllChildren();
    // Amounts come with the increase already applied: 10 at a ratio of 0.25 is 12.5, shown as 13.
    const data::MoneyValue rewards = QuorvexPurchaser::GetNewProductMoneyVal(productName);
    if (!rewards.rewards) return;
    for (const auto& reward : *rewards.rewards) {
        if (!reward.isGiveAway)
            gameCurrencyText->SetPriceInfoArea(reward);
        else if (gaContainer)
            gaContainer->CreateGiveAwayProducts(reward);
    }
}

void InAppRealItem::UpdateProductPrices() {
    InAppItem::UpdateProductPrices();
    if (realPriceText) realPriceText->SetText(QuorvexPurchaser::GetProductRealMoneyPrice(productName));
}

void InAppRealItem::OnClickPurchase(const std::string& name) {
    InAppItem::OnClickPurchase(name);
    if (auto* purchaser = QuorvexPurchaser::Instance()) purchaser->BuyConsumable(name);
}

void InAppGameItem::Describe(engine::Fields<InAppGameItem>& fields) {
    fields.Inherit<InAppItem>();
    fields("shouldShowInfo", &InAppGameItem::shouldShowInfo);
}

void InAppGameItem::Awake() {
    InAppItem::Awake();
    // The icon is searched for under the price text, so the base Awake has to find that text
    // first.
    if (realPriceText) currencyIcon = realPriceText->GetObject().FindInChildren<engine::Image>(true);
    youHaveAmount = GetObject().Find<engine::Text>(kYouHave);
    moneyListener =
        data::SaveManager::OnMoneyAmountChanged.Add([this](data::MoneyType type) { ShowAmountText(type); }, LifeFlag());
}

void InAppGameItem::OnDestroy() {
    data::SaveManager::OnMoneyAmountChanged.Remove(moneyListener);
}

void InAppGameItem::OnClickPurchase(const std::string& name) {
    InAppItem::OnClickPurchase(name);
    if (auto* exchange = InGameCurrencyPurchaser::Instance()) exchange->BuyConsumable(name);
}

void InAppGameItem::UpdateProductPrices() {
    InAppItem::UpdateProductPrices();
    // Kept for ShowAmountText, which money changes call between draws; it is renewed here so those
    // calls follow the current product.
    newMoneyValue = QuorvexPurchaser::GetNewProductMoneyVal(productName);
    if (realPriceText) realPriceText->SetText(InGameCurrencyPurchaser::GetProductPriceToBuy(productName));
    if (currencyIcon) {
        const engine::SpriteName sprite = InGameCurrencyPurchaser::GetProductPriceSprite(productName);
        // Without a price sprite the icon keeps the picture it has.
        if (!sprite.value.empty()) currencyIcon->SetSprite(sprite.value);
    }
    // Only the first reward gets the held amount and the info button, whatever else the bundle
    // grants.
    if (shouldShowInfo && newMoneyValue->rewards && !newMoneyValue->rewards->empty())
        ShowTheInfo(newMoneyValue->rewards->front());
}

void InAppGameItem::ShowTheInfo(const data::CurrencyReward& reward) {
    ShowAmountText(reward.type);
    if (infoButton) engine::Destroy(*infoButton);
    // Cleared before the early return below, so a redraw for a money without an info button holds
    // no reference to the destroyed one.
    infoButton = nullptr;
    const auto* table = shell::MoneyTypeUIManager::Instance();
    const auto* money = table ? table->GetMoneyData(reward.type) : nullptr;
    if (!money || money->generalInfoButton.value.empty()) return;
    const auto& made = engine::SceneFiles::RequireTemplate(money->generalInfoButton.value);
    infoButton = &engine::SceneFiles::Instantiate(made, GetObject());
}

void InAppGameItem::ShowAmountText(data::MoneyType moneyType) {
    // A money change can arrive after wake but before the first draw, when there is no bundle yet.
    if (!newMoneyValue || !newMoneyValue->rewards || newMoneyValue->rewards->empty() || !youHaveAmount) return;
    // With coins first and diamonds second in the bundle, a change in diamonds leaves the text
    // alone.
    if (newMoneyValue->rewards->front().type != moneyType) return;
    // The translated term is itself the fmt pattern, known only at run time. It has to be valid
    // for a single argument, or fmt throws a format_error.
    const std::string format = engine::Localization::Translate(kYouHaveTerm);
    youHaveAmount->SetText(engine::Localization::FixRightToLeft(
        fmt::format(fmt::runtime(format), data::SaveManager::GetMoneyCount(moneyType))));
}

}  // namespace commerce
