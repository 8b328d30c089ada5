#pragma once
// One layout of the campaign popup: store price with the crossed-out old one, badges, rewards,
// extras, countdown, texts and pictures of the offer it draws.

#include <optional>
#include <string>
#include <vector>

#include "CampaignData.h"
#include "commerce/purchases/ProductList.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Text;
}  // namespace engine

namespace shell {
class ChangableImage;
class CountDownTimer;
class GiveAwayContainer;
class Shaker;
}  // namespace shell

namespace commerce {

// The popup switches on the layout whose `campaignUIMenu` is the offer's and hands it the offer.
class CampaignUISetter : public engine::Component {
public:
    static constexpr const char* kHeaderText = "HeadlineImage/HeaderText";
    static constexpr const char* kMessageText = "MessageText";
    static constexpr const char* kProductHeader = "ProductHeader";
    static constexpr const char* kPercentageExtra = "PercentageExtra";
    static constexpr const char* kPercentageOff = "PercentageOff";
    static constexpr const char* kCampaignImageHolder = "CampaignImageHolder";

    static void Describe(engine::Fields<CampaignUISetter>& fields);

    CampaignUIMenu CampaignUIMenuShown() const { return campaignUIMenu; }

    void SetCampaignUI(const ProductCampaignData& campaign);
    void SetRealPrice(const std::string& productID, float discountRatio);
    void SetGamePriceText(const data::MoneyValue* oldMoneyValue, const data::MoneyValue& newMoneyValue);
    void SetPercentageExtra(float amountIncreaseRatio);
    void SetPercentageDiscount(float discountRatio);
    void ChangeImages(const std::vector<std::string>& images);
    void ShakeAmountTags(bool shakeAmounts);

    // The whole part of price / (1 - ratio), plus 0.99; none at a ratio of 1 or more.
    static std::optional<double> OldPrice(double price, float discountRatio);
    // "1,234.50": two decimals with group separators.
    static std::string N2(double value);

protected:
    void Awake() override;

private:
    void SetBadge(engine::Object* badge, float ratio, const char* term, const char* fallback);

    CampaignUIMenu campaignUIMenu = CampaignUIMenu::Campaign;
    engine::Ref<engine::Text> oldRealPriceText;
    engine::Ref<engine::Text> realPriceText;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> productHeaderText;
    bool showTimer = true;
    engine::Ref<shell::CountDownTimer> countDownTimer;
    std::vector<engine::Ref<shell::Shaker>> shakerArray;
    std::vector<engine::Ref<shell::ChangableImage>> changableImages;
    engine::Ref<engine::Object> percentageExtra;
    engine::Ref<engine::Object> percentageOff;
    engine::Ref<shell::GiveAwayContainer> gaContainer;
    // The offer drawn and its catalogue product as it was then.
    std::optional<ProductCampaignData> tempCampaign;
    std::optional<ProductProperties> productProperties;
};

}  // namespace commerce
