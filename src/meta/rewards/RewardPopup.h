#pragma once
// The one way a single prize is handed out: granted, flown to its counter and shown.

#include <string>

#include "data/records/CurrencyReward.h"
#include "shell/menus/PopUpMenu.h"

namespace engine {
class Text;
}  // namespace engine

namespace shell {
class PriceInfoArea;
}  // namespace shell

namespace meta {

// "RewardPopupMenu". Callers show the screen, then hand it the reward; the popup adds the amount
// (or the minutes of unlimited use) through the save and reports nothing itself: each caller
// reports the earning under its own name. A message term may follow the showing.
class RewardPopup : public shell::PopUpMenu {
public:
    static constexpr const char* kScreenName = "RewardPopupMenu";
    static constexpr const char* kGiftImage = "PopupWindow/Container/DefaultArea/mask/GiftImage";
    static constexpr int kFlyingIcons = 4;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightGap = 0.1f;

    static void Describe(engine::Fields<RewardPopup>& fields);

    void GiveReward(const data::CurrencyReward& currencyReward);
    // An empty term hides the message.
    void SetText(const std::string& term);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<shell::PriceInfoArea> priceInfoArea;
    engine::Ref<engine::Object> giftImageTransform;
    engine::Ref<engine::Text> messageText;
};

}  // namespace meta
