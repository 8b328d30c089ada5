/*
 * Shows one calendar day's reward and pays it out on a claim. SetBonusDetails gives the slot its
 * day and amount and makes it claimable; Lock, Unlock and SetAsCompleted change only the look,
 * through Paint and the lock holder. ClaimBonus records the claim, pays, switches to the completed
 * look, tells its listeners and then has the menu go back after a short delay.
 */
#include "DailyBonus.h"

#include <algorithm>

#include <fmt/format.h>

#include "LockHolder.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/widgets/GamePriceText.h"

namespace meta {

ENGINE_TYPE(DailyBonus);

void DailyBonus::Describe(engine::Fields<DailyBonus>& fields) {
    fields("dayRewardInCoins", &DailyBonus::dayRewardInCoins)("dayRewardInDiamonds", &DailyBonus::dayRewardInDiamonds);
    fields("rewardImage", &DailyBonus::rewardImage)("inactiveButtonSprite", &DailyBonus::inactiveButtonSprite)(
        "claimedButtonSprite", &DailyBonus::claimedButtonSprite)("activeTextColor", &DailyBonus::activeTextColor)(
        "inactiveTextColor", &DailyBonus::inactiveTextColor)("claimedRewardImageColor",
                                                             &DailyBonus::claimedRewardImageColor);
    fields.Call("ClaimBonus", &DailyBonus::ClaimBonus);
    fields.Call("InitiateWindowClose", &DailyBonus::InitiateWindowClose);
}

void DailyBonus::Awake() {
    engine::Object& self = GetObject();
    dailyBonusButtonImage = self.Get<engine::Image>();
    // The sprite the button starts with becomes its active look, so this must be read before Paint
    // first replaces it; Unlock uses it to bring that look back.
    if (dailyBonusButtonImage) activeButtonSprite = dailyBonusButtonImage->sprite;
    dailyRewardInfoText = self.FindInChildren<shell::GamePriceText>(true);
    lockHolder = self.FindInChildren<LockHolder>(true);
    dayNumberText = self.Find<engine::Text>("DayNumberContainer/DayNumber");
    menuSystem = self.FindInParents<shell::MenuSystem>();
}

void DailyBonus::SetBonusDetails(int day, const data::CurrencyReward& currencyReward, int week,
                                 const engine::SpriteName& rewardSprite) {
    dayId = day;
    dailyCurrencyReward = currencyReward;
    dailyRewardSprite = rewardSprite;
    // The week multiplies the base amount up to 4: a base of 500 gives 1500 in week 3 and 2000 in
    // week 6.
    dailyCurrencyRewardAmount = currencyReward.amount * std::min(week, kHighestWeekMultiplier);
    // New details make the slot claimable again, even if it was claimed before.
    claimed = false;
    SetVisuals();
}

void DailyBonus::SetVisuals() {
    if (dayNumberText)
        dayNumberText->SetText(engine::Localization::FixRightToLeft(
            fmt::format("{} {}", engine::Localization::Translate(kDayTerm), dayId)));
    if (rewardImage && !dailyRewardSprite.Empty()) rewardImage->SetSprite(dailyRewardSprite.value);
    if (dailyRewardInfoText) dailyRewardInfoText->SetPrice(static_cast<float>(dailyCurrencyRewardAmount), "");
}

// An empty sprite name keeps the present picture, while the text colour is applied either way.
void DailyBonus::Paint(const engine::SpriteName& buttonSprite, engine::Color textColor) {
    if (dailyBonusButtonImage && !buttonSprite.Empty()) dailyBonusButtonImage->SetSprite(buttonSprite.value);
    if (dayNumberText) dayNumberText->color = textColor;
    if (auto* amount = dailyRewardInfoText ? dailyRewardInfoText->GetObject().Get<engine::Text>() : nullptr)
        amount->color = textColor;
}

void DailyBonus::SetAsCompleted() {
    if (lockHolder) lockHolder->SetCompletedTheItem();
    Paint(claimedButtonSprite, inactiveTextColor);
    if (rewardImage) rewardImage->color = claimedRewardImageColor;
}

void DailyBonus::Unlock() {
    if (lockHolder) lockHolder->UnlockTheItem();
    Paint(activeButtonSprite, activeTextColor);
    // A default colour replaces the tint that SetAsCompleted may have left on the reward picture.
    if (rewardImage) rewardImage->color = engine::Color();
}

void DailyBonus::Lock() {
    if (lockHolder) lockHolder->LockTheItem();
    Paint(inactiveButtonSprite, activeTextColor);
    if (rewardImage) rewardImage->color = engine::Color();
}

void DailyBonus::ClaimBonus() {
    // A dayId of 0 means that SetBonusDetails has not run, so there is nothing to pay.
    if (claimed || dayId < 1) return;
    // Set before any other step, because the window stays open for a while after the claim and a
    // second tap must do nothing.
    claimed = true;
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::get_daily_bonus, &GetObject());
    data::SaveManager::SetDailyBonusDate(engine::Clock::Now().ToBinary());
    data::SaveManager::SetBonusIndex(dayId + 1);
    // Only for show: the number of flying icons is fixed whatever the amount, and the payment
    // below goes ahead without the animation manager.
    if (auto* flights = shell::GameCurrencyGoalAnimManager::Instance())
        flights->CreateNonGameCurrencyAnimation(dailyCurrencyReward.type, glm::vec3(GetObject().WorldPosition(), 0),
                                                kFlightSeconds, kFlightGap, kFlyingIcons);
    data::SaveManager::AddMoneyTypeCount(dailyCurrencyReward.type, dailyCurrencyRewardAmount);
    Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency("Daily_Bonus", fmt::format("Day_{:02}", dayId + 1),
                                                                     data::EnumName(dailyCurrencyReward.type),
                                                                     static_cast<float>(dailyCurrencyRewardAmount));
    SetAsCompleted();
    // Raised after the payment and the change of look, so listeners meet a finished claim.
    onDailyBonusClaim.Raise(dayId);
    InitiateWindowClose();
}

void DailyBonus::InitiateWindowClose() {
    StartRoutine(CloseWindowRoutine());
}

engine::Routine DailyBonus::CloseWindowRoutine() {
    // Leaves the completed look and the flying icons on screen for a second before the menu fades
    // back.
    co_await engine::Seconds(kCloseDelay);
    if (menuSystem) menuSystem->GoBack(kCloseFade);
}

// Changes only the alpha of the images and texts beneath. Paint writes whole text colours, alpha
// included, so dimming has to come after Lock, Unlock or SetAsCompleted to last.
void DailyBonus::DimOpacity(float opacity) {
    for (auto* image : GetObject().FindAllInChildren<engine::Image>(true)) image->color.a = opacity;
    for (auto* text : GetObject().FindAllInChildren<engine::Text>(true)) text->color.a = opacity;
}

}  // namespace meta
