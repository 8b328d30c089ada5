/*
 * Runs a row of rewarded videos in which one step at a time is open. Start reads the saved date
 * and index, closes the steps, then opens the current one or starts the countdown to it. A click
 * asks AdsManager for a video, and a completed one leads to OnAdsCompleted, which pays, moves
 * currentIndex and activationDate on and saves both. SetButtonActivations is the common way back:
 * the countdown's end, a missing video and a finished or failed one all go through it.
 */
#include "WatchVideoManager.h"

#include <fmt/format.h>

#include "WatchVideoMainButton.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/effects/Fades.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/effects/ParticleManager.h"
#include "shell/toolkit/CountDownTimer.h"
#include "shell/warnings/WarningPopupManager.h"

namespace commerce {

ENGINE_TYPE(WatchVideoButton);
ENGINE_TYPE(WatchVideoManager);

namespace {

using data::MoneyType;
using data::SaveManager;

constexpr int kFirstCoins = 750;
constexpr int kSecondCoins = 1000;
constexpr int kLastDiamonds = 5;
constexpr double kRestDays = 1;

void ShowWarning(const char* name) {
    if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(name);
}

// The whole hours of a span beyond its whole days, as a clock face shows them.
int64_t HoursPart(engine::DateSpan span) {
    // The cast cuts towards zero, so 90 minutes give 1, 25 hours also give 1, and 59 minutes or
    // the default wait of 5 minutes give 0. A date already past gives zero or less, which fails
    // the caller's test for more than 0.
    return std::chrono::duration_cast<std::chrono::hours>(span).count() % 24;
}

}  // namespace

void WatchVideoButton::Describe(engine::Fields<WatchVideoButton>& fields) {
    fields("watchButton", &WatchVideoButton::watchButton)("watchButtonImage", &WatchVideoButton::watchButtonImage)(
        "diamondField", &WatchVideoButton::diamondField)("coinField", &WatchVideoButton::coinField)(
        "diamondText", &WatchVideoButton::diamondText)("coinText", &WatchVideoButton::coinText)(
        "activeAmountTextColor", &WatchVideoButton::activeAmountTextColor)("InactiveAmountTextColor",
                                                                           &WatchVideoButton::InactiveAmountTextColor)(
        "InactiveAmountTextColorReducedAlpha", &WatchVideoButton::InactiveAmountTextColorReducedAlpha)(
        "inactiveButtonSprite", &WatchVideoButton::inactiveButtonSprite)(
        "activeButtonSprite", &WatchVideoButton::activeButtonSprite)("checkMark", &WatchVideoButton::checkMark);
}

// Takes the open look from the scene as it stands, so it has to run before SetButtonActive first
// changes a colour or sprite. The coin text supplies the open colour for both amounts.
void WatchVideoButton::Awake() {
    if (watchButton && !watchButtonImage) watchButtonImage = watchButton->GetObject().Get<engine::Image>();
    if (coinText) activeAmountTextColor = coinText->color;
    if (watchButtonImage) activeButtonSprite = watchButtonImage->sprite;
}

void WatchVideoButton::SetAmountColors(engine::Color color) {
    for (auto* text : {coinText.Get(), diamondText.Get()})
        if (text) text->color = color;
}

// Draws one of three looks: open (true, false), closed (false, false) or claimed (false, true). A
// claimed step first goes through the closed branch, then gets the open colour and sprite back,
// while its button stays closed to clicks.
void WatchVideoButton::SetButtonActive(bool condition, bool checkCondition) {
    if (watchButton) watchButton->SetInteractable(condition);
    if (condition) {
        SetAmountColors(activeAmountTextColor);
        if (watchButtonImage) watchButtonImage->SetSprite(activeButtonSprite.value);
        shell::OpacitySetter::SetAlphaInChildren(GetObject(), 1);
    } else {
        shell::OpacitySetter::SetAlphaInChildren(GetObject(), kClosedAlpha);
        if (watchButtonImage) {
            // Set after the fade, so that the closed sprite is drawn at full strength whatever the
            // fade did to this image.
            watchButtonImage->color.a = 1;
            watchButtonImage->SetSprite(inactiveButtonSprite.value);
        }
        // Assigning a whole colour replaces the alpha too, so this has to follow the fade; the
        // default colour brings its own alpha of 0.5.
        SetAmountColors(InactiveAmountTextColorReducedAlpha);
    }
    if (!checkMark) return;
    checkMark->SetActive(checkCondition);
    if (!checkCondition) return;
    SetAmountColors(activeAmountTextColor);
    if (watchButtonImage) watchButtonImage->SetSprite(activeButtonSprite.value);
    // A claimed step has just been faded to 0.5 with its children, so the mark is brought back to
    // full strength by itself.
    shell::OpacitySetter::SetAlphaInChildren(*checkMark, 1);
}

void WatchVideoManager::Describe(engine::Fields<WatchVideoManager>& fields) {
    fields("waitInterval", &WatchVideoManager::waitInterval);
    fields.Call("CreateButtons", &WatchVideoManager::CreateButtons);
    fields.Call("SetButtonActivations", &WatchVideoManager::SetButtonActivations);
}

std::vector<data::CurrencyReward> WatchVideoManager::Rewards() {
    return {{MoneyType::Coin, kFirstCoins, false, false},
            {MoneyType::Coin, kSecondCoins, false, false},
            {MoneyType::Diamond, kLastDiamonds, false, false}};
}

void WatchVideoManager::Awake() {
    if (auto* scene = engine::Scenes::Active())
        particleManager = scene->Root().FindInChildren<shell::ParticleManager>(true);
}

// The steps have woken by now, with the colours and sprites they were given.
void WatchVideoManager::Start() {
    if (auto* scene = engine::Scenes::Active())
        watchVideoMainButton = scene->Root().FindInChildren<WatchVideoMainButton>(true);
    countDownTimer = GetObject().FindInChildren<shell::CountDownTimer>(true);
    activationDate = engine::Date::FromBinary(SaveManager::GetWatchVideoDate());
    currentIndex = SaveManager::GetWatchVideoIndex();
    rewardList = Rewards();
    buttons.clear();
    for (auto* button : GetObject().FindAllInChildren<WatchVideoButton>(true)) buttons.emplace_back(button);
    // Needs rewardList filled first: against an empty list every index counts as outside, and the
    // saved place would be dropped.
    RestartWhenStale();
    // Leaves the steps closed, so SetButtonActivations has to follow to open the current one.
    CreateButtons();
    SetButtonActivations();
    if (countDownTimer) countDownTimer->onCountDownFinish = [this] { SetButtonActivations(); };
}

void WatchVideoManager::RestartWhenStale() {
    // With three rewards the valid indices are 0 to 2, so a saved 3 or -1 restarts the row. The
    // size is cast to int to keep the comparison signed.
    const bool outside = currentIndex < 0 || currentIndex >= static_cast<int>(rewardList.size());
    // A step that opened on Monday at 10:05 can be claimed until Tuesday at 10:05; from then on
    // the row is back at index 0. Just the field changes here, and the save follows with the next
    // claim.
    if (outside || engine::Clock::Now() >= activationDate.AddDays(kRestDays)) currentIndex = 0;
}

void WatchVideoManager::CreateButtons() {
    if (rewardList.empty()) return;
    const engine::Date now = engine::Clock::Now();
    for (size_t i = 0; i < buttons.size(); ++i) {
        WatchVideoButton* step = buttons[i].Get();
        if (!step) continue;
        // Steps beyond the end of the list show the last reward: with three rewards, i = 3 reads
        // entry 2. The early return above keeps size() - 1 from wrapping round on an empty list.
        const data::CurrencyReward reward = rewardList[std::min(i, rewardList.size() - 1)];
        const bool coins = reward.type == MoneyType::Coin;
        if (step->coinField) step->coinField->SetActive(coins);
        if (step->diamondField) step->diamondField->SetActive(!coins);
        engine::Text* amount = coins ? step->coinText.Get() : step->diamondText.Get();
        if (amount) amount->SetText(fmt::format("{}", reward.amount));
        if (step->watchButton) {
            // Clearing first lets this method run again without one click starting several videos.
            // The reward and index are captured by copy, because the loop's locals are gone when
            // the click comes.
            step->watchButton->onClick.RemoveAllListeners();
            const int index = static_cast<int>(i);
            step->watchButton->onClick.AddListener(
                [this, reward, index] { WatchVideoAndGiveReward(reward.type, reward.amount, index); }, LifeFlag());
        }
        // While the day's rest has an hour or more to run, every step shows as claimed.
        const bool claimed = static_cast<int>(i) < currentIndex || HoursPart(activationDate - now) > 0;
        step->SetButtonActive(false, claimed);
    }
}

// Opens the current step once its date has come, otherwise sets the countdown going. While the
// wait lasts it touches no step, and relies on CreateButtons and OnAdsCompleted having closed
// them.
void WatchVideoManager::SetButtonActivations() {
    RestartWhenStale();
    if (engine::Clock::Now() >= activationDate) {
        // The index was checked against the rewards, not the buttons, so a shorter row of buttons
        // needs its own bound here.
        if (currentIndex < static_cast<int>(buttons.size()) && buttons[currentIndex])
            buttons[currentIndex]->SetButtonActive(true, false);
        if (countDownTimer) countDownTimer->GetObject().SetActive(false);
        return;
    }
    if (!countDownTimer) return;
    // The end date is given before the timer is started or switched on, so that it does not begin
    // with the date of an earlier wait.
    countDownTimer->SetEndDate(activationDate);
    if (countDownTimer->GetObject().ActiveSelf())
        countDownTimer->StartTimer();
    else
        countDownTimer->GetObject().SetActive(true);
}

void WatchVideoManager::WatchVideoAndGiveReward(MoneyType moneyType, int value, int buttonIndex) {
    if (!AdsManager::IsReady(AdsManager::ShowAdSourceType::WatchVideoMenu)) {
        ShowWarning(kNoVideoWarning);
        SetButtonActivations();
        return;
    }
    // The result arrives later, when this component may be gone, so the callback holds a Ref it
    // can test instead of a bare this.
    engine::Ref<WatchVideoManager> self(this);
    AdsManager::ShowRewardedAd(AdsManager::ShowAdSourceType::WatchVideoMenu,
                               [self, moneyType, value, buttonIndex](AdsManager::ShowAdsResult result) {
                                   if (!self) return;
                                   if (result == AdsManager::ShowAdsResult::Completed)
                                       self->OnAdsCompleted(moneyType, value, buttonIndex);
                                   else
                                       engine::Log::Info("WatchVideoManager: Failed to take Watch Video Reward");
                                   // Runs after either result: a failed video left index and date
                                   // alone, so the same step stays open, while a paid one now
                                   // starts the countdown.
                                   self->SetButtonActivations();
                               });
}

void WatchVideoManager::OnAdsCompleted(MoneyType moneyType, int value, int buttonIndex) {
    // A second video started by a quick second tap must not pay the same step again.
    if (buttonIndex != currentIndex || engine::Clock::Now() < activationDate) {
        engine::Log::Info("WatchVideoManager: step {} is not open, nothing paid", buttonIndex);
        return;
    }
    SaveManager::AddMoneyTypeCount(moneyType, value);
    WatchVideoButton* step = buttonIndex < static_cast<int>(buttons.size()) ? buttons[buttonIndex].Get() : nullptr;
    if (step) step->SetButtonActive(false, true);
    const engine::Date now = engine::Clock::Now();
    // With three buttons and the default wait, claiming step 0 at 12:00 gives index 1 and 12:05;
    // claiming step 2 at 12:00 gives index 0 and 12:00 the next day.
    if (buttonIndex + 1 < static_cast<int>(buttons.size())) {
        currentIndex = buttonIndex + 1;
        activationDate = now.AddMinutes(waitInterval);
    } else {
        currentIndex = 0;
        activationDate = now.AddDays(kRestDays);
    }
    // Date and index are saved as a pair, since Start reads both to find the open step.
    SaveManager::SetWatchVideoDate(activationDate.ToBinary());
    SaveManager::SetWatchVideoIndex(currentIndex);
    if (watchVideoMainButton) watchVideoMainButton->SetNotification(activationDate);
    // The item name counts from zero, so the first step is logged as Button_00.
    Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(
        kEarnCategory, fmt::format(fmt::runtime(kButtonItemFormat), buttonIndex), data::EnumName(moneyType),
        static_cast<float>(value));
    // Display alone: the reward is already added, so a missing animation manager or step costs the
    // player nothing. The step is needed for the point the flight starts from.
    if (auto* flights = shell::GameCurrencyGoalAnimManager::Instance(); flights && step)
        flights->CreateNonGameCurrencyAnimation(moneyType, glm::vec3(step->GetObject().WorldPosition(), 0),
                                                kFlightSeconds, kSecondsBetweenParticles, kParticles);
}

}  // namespace commerce
