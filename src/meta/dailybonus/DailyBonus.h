#pragma once
// One day of the daily bonus calendar: its reward, its look and its claim.

#include "data/records/CurrencyReward.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {
class GamePriceText;
class MenuSystem;
}  // namespace shell

namespace meta {

class LockHolder;

// A calendar slot. The amount grows with the week, up to four times the design's base; a claim
// saves the next day's number first, then pays, so a claim cannot pay twice.
class DailyBonus : public engine::Component {
public:
    static constexpr int kHighestWeekMultiplier = 4;
    static constexpr int kFlyingIcons = 4;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightGap = 0.15f;
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kCloseFade = 0.5f;
    static constexpr const char* kDayTerm = "Day";

    static void Describe(engine::Fields<DailyBonus>& fields);

    void SetBonusDetails(int dayId, const data::CurrencyReward& currencyReward, int week,
                         const engine::SpriteName& rewardSprite);
    void SetVisuals();
    void SetAsCompleted();
    void Unlock();
    void Lock();
    void ClaimBonus();
    int GetDailyBonusAmount() const { return dailyCurrencyRewardAmount; }
    int DayId() const { return dayId; }
    const engine::SpriteName& RewardSprite() const { return dailyRewardSprite; }
    void InitiateWindowClose();
    void DimOpacity(float opacity);

    engine::Event<int> onDailyBonusClaim;

protected:
    void Awake() override;

private:
    engine::Routine CloseWindowRoutine();
    void Paint(const engine::SpriteName& buttonSprite, engine::Color textColor);

    int dayId = 0;
    int dayRewardInCoins = 500;
    int dayRewardInDiamonds = 1;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Image> dailyBonusButtonImage;
    engine::Ref<shell::GamePriceText> dailyRewardInfoText;
    data::CurrencyReward dailyCurrencyReward;
    engine::SpriteName dailyRewardSprite;
    int dailyCurrencyRewardAmount = 0;
    engine::Ref<LockHolder> lockHolder;
    engine::Ref<engine::Text> dayNumberText;
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::SpriteName activeButtonSprite;
    engine::SpriteName inactiveButtonSprite;
    engine::SpriteName claimedButtonSprite;
    engine::Color activeTextColor;
    engine::Color inactiveTextColor;
    engine::Color claimedRewardImageColor;
    bool claimed = false;
};

}  // namespace meta
