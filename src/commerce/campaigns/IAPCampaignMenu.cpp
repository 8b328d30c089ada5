/*
 * Puts one randomly drawn offer on the shop's promoted tile, or hides the tile when there is none
 * to show. `promoted` records the outcome, so Awake and SetPromotedCampaign may run in either
 * order.
 */
#include "IAPCampaignMenu.h"

#include "commerce/purchases/QuorvexPurchaser.h"
#include "commerce/shop/InAppItem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "shell/toolkit/CountDownTimer.h"

namespace commerce {

ENGINE_TYPE(IAPCampaignMenu);

void IAPCampaignMenu::Describe(engine::Fields<IAPCampaignMenu>& fields) {
    fields("promotionItem", &IAPCampaignMenu::promotionItem);
}

// The shop's tabs may wake after the campaign manager has drawn an offer: a late wake keeps it.
void IAPCampaignMenu::Awake() {
    if (!promotionItem) return;
    promotionItem->SetCampaignIAP(true);
    if (!promoted) promotionItem->GetObject().SetActive(false);
}

void IAPCampaignMenu::SetPromotedCampaign(const std::vector<std::shared_ptr<ProductCampaignData>>& productCampaigns) {
    if (!promotionItem) return;
    // Reset before each draw, so that an empty list or an inactive offer leaves the tile hidden
    // instead of showing the last one.
    promoted = false;
    promotionItem->GetObject().SetActive(false);
    if (productCampaigns.empty()) return;
    // The upper bound has to be exclusive: with three offers the index may be 0, 1 or 2.
    const int drawn = engine::Random::Shared().Range(0, static_cast<int>(productCampaigns.size()));
    const auto& campaign = productCampaigns[static_cast<size_t>(drawn)];
    if (!campaign || !campaign->IsActive(engine::Clock::Now())) {
        engine::Log::Info("IAPCampaignMenu: Missing ProductCampaign on the object: {}", GetObject().Name());
        return;
    }
    // The rewards are recorded while the tile is still hidden, before it is given the product.
    QuorvexPurchaser::SetProductMoneyValue(campaign->productID, campaign->moneyValue, campaign->amountIncreaseRatio);
    promoted = true;
    if (!countDownTimer) countDownTimer = promotionItem->GetObject().FindInChildren<shell::CountDownTimer>(true);
    if (countDownTimer) {
        countDownTimer->SetEndDate(campaign->endDate);
        countDownTimer->GetObject().SetActive(true);
    }
    promotionItem->GetObject().SetActive(true);
    promotionItem->ChangeProductName(campaign->productID);
    if (countDownTimer) countDownTimer->StartTimer();
    // Only the first picture is used; if it is missing or its name is empty, the tile's picture is
    // left alone.
    if (!campaign->spriteList.empty() && !campaign->spriteList.front().empty()) {
        engine::SpriteName picture;
        picture.value = campaign->spriteList.front();
        promotionItem->SetItemImage(picture);
    }
}

}  // namespace commerce
