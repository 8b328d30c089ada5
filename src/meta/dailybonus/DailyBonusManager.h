#pragma once
// The daily bonus: one claim a calendar day, the count starting again after a missed day.

#include <memory>
#include <vector>

#include "DailyBonusContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"

namespace meta {

class DailyBonus;

// On the main menu's canvas. At each start of the menu it decides whether a bonus is due and
// lays out the week of the calendar that holds it; the slot then claims it. A clock set back
// before the last claim offers nothing until that day has passed again.
class DailyBonusManager : public engine::Component {
public:
    static constexpr const char* kScreenName = "DailyBonusMenu";

    static void Describe(engine::Fields<DailyBonusManager>&) {}

    bool CheckBonusSuitability(engine::Date currentTime);
    void ActivateAvailableBonus(int index);
    void InitializeBonusOnButtonPress(DailyBonus* bonus);

    DailyBonus* TodaysBonus() const { return todaysBonus.Get(); }
    const std::vector<engine::Ref<DailyBonus>>& Slots() const { return dailyBonusses; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClaimPressed();

    engine::Date prevTime;
    int weekNumber = 0;
    engine::Ref<DailyBonusContainer> dailyBonusContainer;
    std::vector<engine::Ref<DailyBonus>> dailyBonusses;
    engine::Ref<engine::Object> closeButton;
    std::shared_ptr<const DailyBonusContainerInfo> dailyBonusContainerInfo;
    engine::Ref<DailyBonusClaimButton> dailyBonusClaimButton;
    engine::Ref<DailyBonus> todaysBonus;
};

}  // namespace meta
