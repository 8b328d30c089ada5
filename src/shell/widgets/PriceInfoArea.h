#pragma once
// One reward or price: the money's picture and its amount, or hours of unlimited use.

#include "data/records/CurrencyReward.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace shell {

class GamePriceText;

// Reward popups, list rows and shop tiles put one on their reward. The picture comes from the
// money-type table; an unlimited reward shows its duration and the unlimited mark.
class PriceInfoArea : public engine::Component {
public:
    static constexpr const char* kIcon = "PriceInfo/Icon";
    static constexpr const char* kUnlimitedIcon = "PriceInfo/UnlimitedIcon";
    static constexpr int kMinutesPerHour = 60;

    static void Describe(engine::Fields<PriceInfoArea>& fields);

    void Initialize();
    void SetPriceInfoArea(const data::CurrencyReward& currencyReward);
    void SetCampaignMoneyDetails(int value);

    // Great-grandparent/grandparent/parent/self, so a broken template can be found in the scene.
    static std::string PlaceOf(const engine::Object& object);

protected:
    void Awake() override { Initialize(); }

    engine::Ref<engine::Image> moneyIcon;
    engine::Ref<engine::Image> unlimitedIcon;
    engine::Ref<GamePriceText> currencyText;
};

// A reward area that can also show what a campaign gave before.
class PriceInfoAreaForCampaign : public PriceInfoArea {
public:
    static constexpr const char* kOldPriceInfo = "PriceInfo/OldPriceInfo";

    static void Describe(engine::Fields<PriceInfoAreaForCampaign>& fields);

    void SetOldPrice(const data::CurrencyReward& reward);
    void HideOldPrice();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Object> oldPriceObject;
};

}  // namespace shell
