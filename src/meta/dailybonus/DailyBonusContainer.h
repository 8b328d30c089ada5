#pragma once
// The calendar of the daily bonus, with today's reward shown large.

#include <string>

#include "data/records/CurrencyReward.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace meta {

// The design's base rewards, one per calendar slot in slot order.
struct DailyBonusContainerInfo {
    static constexpr const char* kPath = "Data/Common/DailyBonusContainer";

    std::vector<data::CurrencyReward> rewards;

    static void Describe(engine::Fields<DailyBonusContainerInfo>& fields) {
        fields("rewards", &DailyBonusContainerInfo::rewards);
    }
};

// Holds the slots and the large display of the reward that can be claimed now.
class DailyBonusContainer : public engine::Component {
public:
    static void Describe(engine::Fields<DailyBonusContainer>& fields);

    void SetTodaysDailyInfo(const engine::SpriteName& todaysSprite, const std::string& todaysRewardAmount);

private:
    engine::Ref<engine::Image> todaysImage;
    engine::Ref<engine::Text> todaysRewardAmountText;
};

// The calendar's claim button.
class DailyBonusClaimButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<DailyBonusClaimButton>& fields) { fields.Inherit<shell::ButtonType>(); }

    engine::Button* GetClaimButton() const;
};

}  // namespace meta
