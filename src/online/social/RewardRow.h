#pragma once
// One gift of the inbox: who sent it, what it pays and the button that claims it.

#include <string>
#include <vector>

#include "data/records/GiftRewardData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {
class GamePriceText;
class MenuSystem;
class PriceInfoArea;
}  // namespace shell

namespace online {

// A claim locks the button at once. When the cloud lets the gift go, the inbox manager grants it
// (even if this row is gone by then) and the row turns half transparent; when the claim fails the
// button stays locked at full opacity until the screen is built again.
class RewardRow : public engine::Component {
public:
    static constexpr const char* kDummyText = "DummyText";
    static constexpr const char* kGiftTermPrefix = "Gift_";
    static constexpr const char* kGiftHeaderTermPrefix = "GiftHeader_";
    static constexpr float kHalfOpacity = 0.5f;

    static void Describe(engine::Fields<RewardRow>& fields);

    void ChangeTextMessage(const data::GiftRewardData& rewardData, const data::CurrencyReward& reward,
                           const std::string& timestamp, const std::string& friendNameStr);
    void ClaimBonus(const data::CurrencyReward& reward, const std::string& timestamp);
    void SetBonusAsClaimed(const data::CurrencyReward& reward);
    static void HalfOpacitySetter(engine::Object& object, bool setHalfOpacity);
    static std::string GetMessage(const std::string& key);

    const std::string& MessageKey() const { return messageKey; }
    void SetFriendName(const std::string& name);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshTexts();

    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> rewardHeaderText;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<shell::MenuSystem> menuSystem;
    std::vector<engine::Ref<shell::GamePriceText>> priceTexts;
    std::string messageKey = kDummyText;
    std::string messageHeaderKey = kDummyText;
    std::string friendName;
    engine::Ref<shell::PriceInfoArea> priceInfoArea;
};

}  // namespace online
