/*
 * Displays the picture and amount of today's reward, both handed in by the caller, and lets a
 * claim button's component reach the engine button on its own object.
 */
#include "DailyBonusContainer.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace meta {

ENGINE_TYPE(DailyBonusContainerInfo);
ENGINE_TYPE(DailyBonusContainer);

void DailyBonusContainer::Describe(engine::Fields<DailyBonusContainer>& fields) {
    fields("todaysImage", &DailyBonusContainer::todaysImage)("todaysRewardAmountText",
                                                             &DailyBonusContainer::todaysRewardAmountText);
}
ENGINE_TYPE(DailyBonusClaimButton);

void DailyBonusContainer::SetTodaysDailyInfo(const engine::SpriteName& todaysSprite,
                                             const std::string& todaysRewardAmount) {
    // An empty sprite name keeps the picture already shown, while the amount text is replaced even
    // by an empty string.
    if (todaysImage && !todaysSprite.Empty()) todaysImage->SetSprite(todaysSprite.value);
    if (todaysRewardAmountText) todaysRewardAmountText->SetText(todaysRewardAmount);
}

engine::Button* DailyBonusClaimButton::GetClaimButton() const {
    return GetObject().Get<engine::Button>();
}

}  // namespace meta
