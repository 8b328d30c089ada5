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

void IAPCampaignMenu::Awake() {
    if (promotionItem) {
        promotionItem->SetCampaignIAP(true);
        countDownTimer = promotionItem->GetObject().FindInChildren<shell::CountDownTimer>(true);
        promotionItem->GetObject().SetActive(false);
    }
}

void IAPCampaignMenu::SetPromotedCampaign(const std::vector<std::shared_ptr<ProductCampaignData>>& productCampaigns) {
    if (!promotionItem) return;
    promotionItem->GetObject().SetActive(false);
    if (productCampaigns.empty()) return;
    const int drawn = engine::Random::Shared().Range(0, static_cast<int>(productCampaigns.size()));
    const auto& campaign = productCampaigns[static_cast<size_t>(drawn)];
    if (!campaign || !campaign->IsActive(engine::Clock::Now())) {
        engine::Log::Info("IAPCampaignMenu: Missing ProductCampaign on the object: {}", GetObject().Name());
        return;
    }
    QuorvexPurchaser::SetProductMoneyValue(campaign->productID, campaign->moneyValue, campaign->amountIncreaseRatio);
    if (countDownTimer) {
        countDownTimer->SetEndDate(campaign->endDate);
        countDownTimer->GetObject().SetActive(true);
    }
    promotionItem->GetObject().SetActive(true);
    promotionItem->ChangeProductName(campaign->productID);
    if (countDownTimer) countDownTimer->StartTimer();
    if (!campaign->spriteList.empty() && !campaign->spriteList.front().empty()) {
        engine::SpriteName picture;
        picture.value = campaign->spriteList.front();
        promotionItem->SetItemImage(picture);
    }
}

}  // namespace commerce
