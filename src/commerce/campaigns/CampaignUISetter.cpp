/*
 * Fills one popup layout from an offer and the store's data for its product. Awake looks up the
 * layout's parts by path or type, and SetCampaignUI then redraws all of them, so it can be called
 * again for the same offer when a picture comes late. The offer's rewards must already be recorded
 * with QuorvexPurchaser, because the new amounts are read from there and not from the offer. Parts
 * the layout lacks are skipped.
 */
#include "CampaignUISetter.h"

#include <cmath>

#include <fmt/format.h>

#include "commerce/purchases/QuorvexPurchaser.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "shell/effects/RotationLoops.h"
#include "shell/effects/SpriteSwapping.h"
#include "shell/localization/TextUtil.h"
#include "shell/toolkit/CountDownTimer.h"
#include "shell/widgets/GamePriceText.h"
#include "shell/widgets/GiveAwayContainer.h"
#include "shell/widgets/PriceInfoArea.h"

namespace commerce {

ENGINE_TYPE(CampaignUISetter);

namespace {

constexpr float kOldPriceCents = 0.99f;

// Null when nothing lies at the path or the object there has no Text.
engine::Text* TextAt(engine::Object& root, const char* path) {
    auto* found = root.Find(path);
    return found ? found->Get<engine::Text>() : nullptr;
}

// A term with a number in it, or the built-in English when the term has no translation.
std::string BadgeText(const char* term, const char* fallback, int percent) {
    // An empty result and the term handed back unchanged both count as untranslated. The number
    // goes in before the right-to-left fix, so the fix sees the finished text: "{0}% OFF" with 50
    // becomes "50% OFF".
    std::string format = engine::Localization::Translate(term);
    if (format.empty() || format == term) format = fallback;
    return engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(format), percent));
}

}  // namespace

void CampaignUISetter::Describe(engine::Fields<CampaignUISetter>& fields) {
    fields("campaignUIMenu", &CampaignUISetter::campaignUIMenu)("oldRealPriceText",
                                                                &CampaignUISetter::oldRealPriceText);
    fields("realPriceText", &CampaignUISetter::realPriceText)("showTimer", &CampaignUISetter::showTimer);
    fields.Call("ShakeAmountTags", &CampaignUISetter::ShakeAmountTags);
}

void CampaignUISetter::Awake() {
    engine::Object& self = GetObject();
    headerText = TextAt(self, kHeaderText);
    messageText = TextAt(self, kMessageText);
    productHeaderText = TextAt(self, kProductHeader);
    countDownTimer = self.FindInChildren<shell::CountDownTimer>(true);
    for (auto* shaker : self.FindAllInChildren<shell::Shaker>(true)) shakerArray.emplace_back(shaker);
    for (auto* image : self.FindAllInChildren<shell::ChangableImage>(true)) changableImages.emplace_back(image);
    percentageExtra = self.Find(kPercentageExtra);
    percentageOff = self.Find(kPercentageOff);
    gaContainer = self.FindInChildren<shell::GiveAwayContainer>(true);
    // This only hides the countdown; SetCampaignUI still sets and starts the timer.
    if (countDownTimer && !showTimer) countDownTimer->GetObject().SetActive(false);
}

void CampaignUISetter::SetCampaignUI(const ProductCampaignData& campaign) {
    // Kept before the rewards are drawn, since SetGamePriceText reads the increase ratio from this
    // copy.
    tempCampaign = campaign;
    const auto* list = QuorvexPurchaser::ProductList();
    if (const auto* product = list ? list->GetProduct(campaign.productID) : nullptr) productProperties = *product;
    const data::MoneyValue newRewards = QuorvexPurchaser::GetNewProductMoneyVal(campaign.productID);
    // SetGamePriceText adds the give-away items anew, so without this each redraw would add them a
    // second time.
    if (gaContainer) gaContainer->RemoveAllChildren();
    SetRealPrice(campaign.productID, campaign.discountRatio);
    SetGamePriceText(productProperties ? &productProperties->ProductMoneyVal : nullptr, newRewards);
    SetPercentageExtra(campaign.amountIncreaseRatio);
    SetPercentageDiscount(campaign.discountRatio);
    if (countDownTimer) {
        // The old countdown is stopped before the end date changes, as the layout may have been
        // counting down for another offer.
        countDownTimer->StopTimer();
        countDownTimer->SetEndDate(campaign.endDate);
        countDownTimer->StartTimer();
    }
    shell::LocalizationUtil::ChangeLocalizationOfTheText(productHeaderText.Get(), campaign.headerKey);
    shell::LocalizationUtil::ChangeLocalizationOfTheText(headerText.Get(), campaign.headerKey);
    shell::LocalizationUtil::ChangeLocalizationOfTheText(messageText.Get(), campaign.messageKey);
    ChangeImages(campaign.spriteList);
}

std::optional<double> CampaignUISetter::OldPrice(double price, float discountRatio) {
    // From a ratio of 1 on, the divisor below would be zero or negative.
    if (discountRatio >= 1) return std::nullopt;
    // A price of 4.99 at a ratio of 0.5 gives 9.98, cut to 9, and so an old price of 9.99.
    return std::floor(price / (1 - static_cast<double>(discountRatio))) + kOldPriceCents;
}

std::string CampaignUISetter::N2(double value) {
    // Rounding to whole cents before the split lets a carry reach the whole part: 1.999 becomes
    // 200 cents and reads "2.00", not "1.100".
    const long long cents = std::llround(value * 100);
    return fmt::format("{}.{:02}", shell::GamePriceText::Grouped(cents / 100), cents % 100);
}

// A discount of the whole price or more has no old price to show.
void CampaignUISetter::SetRealPrice(const std::string& product, float discountRatio) {
    const double price = static_cast<float>(QuorvexPurchaser::GetProductRealMoneyDecimal(product));
    const std::string currency = QuorvexPurchaser::GetProductRealMoneyCurrency(product);
    if (realPriceText) realPriceText->SetText(N2(price) + currency);
    if (!oldRealPriceText) return;
    const auto old = OldPrice(price, discountRatio);
    // OldPrice also yields a value at a ratio of 0, so the second test is what hides the
    // crossed-out price when there is no discount.
    oldRealPriceText->GetObject().SetActive(old.has_value() && discountRatio > 0);
    if (old) oldRealPriceText->SetText(N2(*old));
}

// The old-amount line shows only while the offer adds content; paging to one that adds none hides it.
void CampaignUISetter::SetGamePriceText(const data::MoneyValue* oldMoneyValue, const data::MoneyValue& newMoneyValue) {
    auto* holder = GetObject().Find(kCampaignImageHolder);
    auto* area = holder ? holder->FindInChildren<shell::PriceInfoAreaForCampaign>(true) : nullptr;
    // Done ahead of the return below, so that an offer without rewards also clears the old amount
    // left by the one before.
    if (area) {
        area->Initialize();
        area->HideOldPrice();
    }
    if (!newMoneyValue.rewards) return;
    for (const auto& reward : *newMoneyValue.rewards) {
        // Give-aways go to their own container and never reach the price area, so they are drawn
        // even in a layout without one.
        if (reward.isGiveAway) {
            if (gaContainer) gaContainer->CreateGiveAwayProducts(reward);
            continue;
        }
        if (!area) continue;
        area->SetPriceInfoArea(reward);
        // The old amount is matched by reward type; a type the catalogue product does not have
        // gets no old amount, even when the offer adds content.
        const data::CurrencyReward* old = oldMoneyValue ? oldMoneyValue->GetReward(reward.type) : nullptr;
        if (tempCampaign && tempCampaign->amountIncreaseRatio > 0 && old) area->SetOldPrice(*old);
    }
}

void CampaignUISetter::SetBadge(engine::Object* badge, float ratio, const char* term, const char* fallback) {
    if (!badge) return;
    // A ratio of 0 or less hides the badge and leaves its text alone.
    badge->SetActive(ratio > 0);
    if (ratio <= 0) return;
    // Rounds to the nearest percent where a plain cast would cut: 0.296 gives 30, not 29. In the
    // default rounding mode a tie goes to the even number, so 0.125 gives 12.
    const int percent = static_cast<int>(std::nearbyint(ratio * 100));
    if (auto* text = badge->FindInChildren<engine::Text>(true)) text->SetText(BadgeText(term, fallback, percent));
}

void CampaignUISetter::SetPercentageExtra(float ratio) {
    SetBadge(percentageExtra.Get(), ratio, "Campaign_Bonus", "{0}% EXTRA");
}

void CampaignUISetter::SetPercentageDiscount(float discountRatio) {
    SetBadge(percentageOff.Get(), discountRatio, "Campaign_Discount", "{0}% OFF");
}

// Each image is handed the whole list, so which entry it shows is settled in ChangableImage.
void CampaignUISetter::ChangeImages(const std::vector<std::string>& images) {
    for (auto& image : changableImages)
        if (image) image->ChangeImage(&images);
}

// Switches the shakers as components; their objects stay as they are. Described as a call, so it
// can be reached by name.
void CampaignUISetter::ShakeAmountTags(bool shakeAmounts) {
    for (auto& shaker : shakerArray)
        if (shaker) shaker->SetEnabled(shakeAmounts);
}

}  // namespace commerce
