/*
 * Runs the fortune wheel screen, from paying for a spin to turning the wheel, along with the
 * wheel's icon. A spin is paid with coins or with a watched video; both ways lead to SpinTheWheel,
 * which lowers the wheel's own coinValue and starts a routine that picks a slice and turns to it.
 * The menu locks its buttons for a spin, and the handlers it puts on OnStopRotation release them.
 * The video button has its own waiting time, checked by RefreshVideoButton. Saved values carry the
 * coin value and the last video spin between sessions.
 */
#include "FortuneWheel.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "meta/common/FortuneVideoWait.h"
#include "meta/rewards/CoinConverter.h"
#include "meta/rewards/PrizeList.h"
#include "shell/effects/Fades.h"
#include "shell/warnings/WarningPopupManager.h"

namespace meta {

ENGINE_TYPE(MultiplierTextAnim);
ENGINE_TYPE(FortuneSlice);
ENGINE_TYPE(FortuneWheelRotater);
ENGINE_TYPE(RotateButton);
ENGINE_TYPE(FortuneWheelMenu);
ENGINE_TYPE(FortuneWheelIconRotate);

namespace {

using commerce::AdsManager;
using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr float kFullTurn = 360;
constexpr int kWinSlice = 0;

}  // namespace

// ---- the floating text ----

void MultiplierTextAnim::Describe(engine::Fields<MultiplierTextAnim>& fields) {
    fields.Call("StartCloseCallEffect", &MultiplierTextAnim::StartCloseCallEffect);
}

// ---- a slice ----

void FortuneSlice::Describe(engine::Fields<FortuneSlice>& fields) {
    fields("cumulativeProbability", &FortuneSlice::cumulativeProbability);
    fields.Call("SetCoin", &FortuneSlice::SetCoin);
    fields.Call("SetDiamond", &FortuneSlice::SetDiamond);
    fields.Call("SetTicket", &FortuneSlice::SetTicket);
}

void FortuneSlice::Awake() {
    textsOfSlice.clear();
    for (engine::Text* text : GetObject().FindAllInChildren<engine::Text>(true)) textsOfSlice.emplace_back(text);
}

// A value of 0 or less hides the text's parent, and with it whatever else sits there, and leaves
// the old number in place. An index without a text is ignored.
void FortuneSlice::SetText(size_t index, int value) {
    if (index >= textsOfSlice.size() || !textsOfSlice[index]) return;
    engine::Text& text = *textsOfSlice[index];
    if (value > 0) text.SetText(fmt::format("{}", value));
    if (engine::Object* holder = text.GetObject().Parent()) holder->SetActive(value > 0);
}

// ---- the wheel ----

void FortuneWheelRotater::Describe(engine::Fields<FortuneWheelRotater>& fields) {
    fields("coinThreshold", &FortuneWheelRotater::coinThreshold)(
        "totalProbability", &FortuneWheelRotater::totalProbability)("diamondValue", &FortuneWheelRotater::diamondValue)(
        "ticketValue", &FortuneWheelRotater::ticketValue)("multiplierText", &FortuneWheelRotater::multiplierText);
    fields.Call("ResetFortuneSlices", &FortuneWheelRotater::ResetFortuneSlices);
}

// Parts count from 1, so part 1 adds nothing to the whole turns. Five turns to part 3 of 8 give
// -(1800 + 45 * 2) = -1890 degrees. A wheel without parts gets a slice of 0 instead of a division
// by zero.
float FortuneWheelRotater::TargetAngle(int fullRotationCount, int partId, int totalPartCount) {
    const float slice = totalPartCount > 0 ? kFullTurn / static_cast<float>(totalPartCount) : 0;
    return -(static_cast<float>(fullRotationCount) * kFullTurn + slice * static_cast<float>(partId - 1));
}

// Eases out: the speed is highest at the start and falls to zero at the end. Half the time covers
// 0.5 * 1.5 = 0.75 of the way.
float FortuneWheelRotater::SpinProgress(float timeFraction) {
    const float x = std::clamp(timeFraction, 0.0f, 1.0f);
    return std::clamp((2 - x) * x, 0.0f, 1.0f);
}

void FortuneWheelRotater::Awake() {
    fortuneSlices.clear();
    for (FortuneSlice* slice : GetObject().FindAllInChildren<FortuneSlice>(true)) fortuneSlices.emplace_back(slice);
    // Must stay ahead of Start, which loads the saved value this call may have lowered.
    IncreaseWinChanceEveryDay();
}

// Once a day has passed since the daily bonus date, a saved value above the threshold drops to
// half the threshold; 901 gives 450. The date is only read here, so the drop can happen again
// while it stays old and the value has climbed back over the threshold.
void FortuneWheelRotater::IncreaseWinChanceEveryDay() {
    const engine::Date bonusDate = engine::Date::FromBinary(SaveManager::GetDailyBonusDate());
    const double minutes = std::chrono::duration<double, std::ratio<60>>(engine::Clock::Now() - bonusDate).count();
    if (minutes < kMinutesInADay || SaveManager::GetFortuneCoinValue() <= static_cast<float>(coinThreshold)) return;
    coinValue = static_cast<float>(coinThreshold / 2);  // NOLINT(bugprone-integer-division): whole coins
    SaveManager::SaveFortuneCoinValue(coinValue);
}

void FortuneWheelRotater::Start() {
    coinValue = SaveManager::GetFortuneCoinValue();
    SetInitialProbabilities();
}

// Adds to the sums without clearing them, so a second call would double both. Without the prize
// table they keep their values.
void FortuneWheelRotater::SetInitialProbabilities() {
    const auto& common = data::CommonDataManager::Instance;
    if (!common || !common->PrizeList()) return;
    for (const Prize& prize : common->PrizeList()->listOfPrizes) {
        if (prize.type == Prize::Type::WIN)
            initialWinProbability += prize.percantageOfChance;
        else
            initialLossProbability += prize.percantageOfChance;
    }
}

// The cost comes off the wheel's own value only; the player's coins are the caller's business.
void FortuneWheelRotater::SpinTheWheel(int cost, int multiplier) {
    coinValue -= static_cast<float>(cost);
    StartSpin(multiplier);
}

void FortuneWheelRotater::StartSpin(int multiplier) {
    StartRoutine(FortuneWheelCoroutine(multiplier));
}

engine::Routine FortuneWheelRotater::FortuneWheelCoroutine(int /*multiplier*/) {
    // The slice is settled before the wheel moves, so the animation has no influence on the
    // result.
    const int partId = RandomPartSelectionWithPercentage();
    engine::Audio::Post(kSpinSound, &GetObject());
    co_await RotateFortuneWheel(kFullTurns, kSpinSeconds, partId, static_cast<int>(fortuneSlices.size()));
}

// Finds the first slice whose cumulative value reaches the draw, which needs the values to rise in
// child order. With 10, 30 and 60 and a total of 60, a random value of 0.25 draws 15 and selects
// part 2. The result counts from 1, and 0 means that no slice reached the draw.
int FortuneWheelRotater::RandomPartSelectionWithPercentage() const {
    const float draw = engine::Random::Shared().Value() * totalProbability;
    for (size_t i = 0; i < fortuneSlices.size(); ++i)
        if (fortuneSlices[i] && fortuneSlices[i]->CumulativeProbability() >= draw) return static_cast<int>(i) + 1;
    return 0;
}

int FortuneWheelRotater::RandomPartSelection() {
    // The upper bound is exclusive, hence the extra 1 to include the last slice.
    return engine::Random::Shared().Range(1, kSlicesOnTheWheel + 1);
}

// Shifts weight between win and loss slices while keeping the overall sum. With wins 40, losses 60
// and ratio 0.5, a win slice of 20 loses 10 and a loss slice of 30 gains 40 * 0.5 * 30 / 60 = 10;
// over all slices 20 leaves one side and arrives at the other. A negative ratio moves weight
// towards the wins. The two sums come from SetInitialProbabilities, which must have run.
float FortuneWheelRotater::CalculateSliceProbabilityDelta(float winRatio, float initialSliceProbability,
                                                          int sliceType) const {
    const auto wins = static_cast<float>(initialWinProbability);
    const auto losses = static_cast<float>(initialLossProbability);
    if (winRatio == 0) return 0;
    if (winRatio > 0)
        return sliceType == kWinSlice ? -(winRatio * initialSliceProbability)
                                      : wins * winRatio * initialSliceProbability / losses;
    return sliceType == kWinSlice ? -(losses * winRatio * initialSliceProbability / wins)
                                  : winRatio * initialSliceProbability;
}

engine::Routine FortuneWheelRotater::RotateFortuneWheel(int fullRotationCount, float totalTime, int partId,
                                                        int totalPartCount) {
    const float target = TargetAngle(fullRotationCount, partId, totalPartCount);
    // The turn starts from where the wheel stands, read within one turn: the last spin left it many
    // turns round, and starting from that count would leave nothing to turn.
    const float start = std::fmod(GetObject().GetTransform().rotation.z, kFullTurn);
    // After a spin to -1890 the start reads -90, so a target of -1800 leaves 1710 degrees to turn;
    // at half time the wheel stands at -1372.5. A total time of 0 skips the loop and its division.
    for (float elapsed = 0; elapsed < totalTime; elapsed += engine::Time::Delta()) {
        GetObject().SetRotationZ(start + (target - start) * SpinProgress(elapsed / totalTime));
        co_await engine::EndOfFrame();
    }
}

// ---- a spin button ----

void RotateButton::Describe(engine::Fields<RotateButton>& fields) {
    fields("costText", &RotateButton::costText)("coinCost", &RotateButton::coinCost)("multiplier",
                                                                                     &RotateButton::multiplier);
}

// ---- the screen ----

void FortuneWheelMenu::Describe(engine::Fields<FortuneWheelMenu>& fields) {
    fields.Inherit<shell::MenuScreen>();
    fields("delayInMinutes", &FortuneWheelMenu::delayInMinutes)("remaningTimeText",
                                                                &FortuneWheelMenu::remaningTimeText)(
        "watchVideoButton", &FortuneWheelMenu::watchVideoButton)("rotater", &FortuneWheelMenu::rotater);
    fields.Call("SpinForVideo", &FortuneWheelMenu::SpinForVideo);
    fields.Call("RefreshVideoButton", &FortuneWheelMenu::RefreshVideoButton);
}

void FortuneWheelMenu::Awake() {
    MenuScreen::Awake();
    rotateButtons.clear();
    for (RotateButton* button : GetObject().FindAllInChildren<RotateButton>(true)) rotateButtons.emplace_back(button);
    engine::Ref<FortuneWheelMenu> self = this;
    if (rotater) {
        // Clears the event before filling it, so handlers do not pile up. Handlers added elsewhere
        // before this point are lost too.
        rotater->OnStopRotation.RemoveAll();
        rotater->OnStopRotation.Add([self] {
            if (self) self->RefreshVideoButton();
        });
    }
    for (const engine::Ref<RotateButton>& spin : rotateButtons) {
        if (spin->costText) spin->costText->SetText(fmt::format("{}", spin->coinCost));
        engine::Ref<engine::Button> button = spin->GetObject().Get<engine::Button>();
        if (!button) continue;
        // Coin buttons unlock unconditionally, while the video button goes through
        // RefreshVideoButton because its wait may not be over.
        if (rotater)
            rotater->OnStopRotation.Add([button] {
                if (button) SetButtonInteractable(*button, true);
            });
        button->onClick.AddListener([self, spin] {
            if (self && spin) self->SpinForCoin(spin->coinCost, spin->multiplier);
        });
    }
    if (watchVideoButton) watchVideoButton->onClick.AddListener(this, &FortuneWheelMenu::SpinForVideo);
}

void FortuneWheelMenu::OnEnable() {
    // Raised without a spin, to bring the buttons up to date whenever the screen is enabled. It
    // also frees coin buttons that an earlier spin left locked.
    if (rotater) rotater->OnStopRotation.Raise();
}

void FortuneWheelMenu::SetButtonInteractable(engine::Button& button, bool interactable) {
    button.SetInteractable(interactable);
    // The alpha goes to the children as well, so that labels and icons fade together with the
    // button.
    const float alpha = interactable ? button.normalColor.a : button.disabledColor.a;
    shell::OpacitySetter::SetAlphaInChildren(button.GetObject(), alpha);
}

void FortuneWheelMenu::SetAllButtonsInteractable(bool interactable) {
    if (watchVideoButton) SetButtonInteractable(*watchVideoButton, interactable);
    for (const engine::Ref<RotateButton>& spin : rotateButtons)
        if (engine::Button* button = spin ? spin->GetObject().Get<engine::Button>() : nullptr)
            SetButtonInteractable(*button, interactable);
}

void FortuneWheelMenu::SpinForCoin(int rotationCost, int multiplier) {
    if (!SaveManager::HasSufficientMoney(MoneyType::Coin, rotationCost)) {
        // The converter gets the full price and works out the shortfall itself. Nothing is charged
        // here, and the player has to tap the spin again after buying coins.
        if (auto* warnings = shell::WarningPopupManager::Instance())
            if (auto* converter = warnings->CoinConverter()) converter->SetAndShowNotEnoughCoinPopup(rotationCost);
        return;
    }
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kCategory, fmt::format("{}_Pricing", rotationCost),
                                                  data::EnumName(MoneyType::Coin), static_cast<float>(rotationCost));
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Coin, rotationCost);
    if (rotater) rotater->SpinTheWheel(rotationCost, multiplier);
    SetAllButtonsInteractable(false);
}

void FortuneWheelMenu::SpinForVideo() {
    // The buttons stay as they are until the video is watched: a video closed early reports
    // nothing, and locked buttons would wait for that answer for ever.
    engine::Ref<FortuneWheelMenu> self = this;
    // The answer may arrive after the screen is gone, so the callback checks its reference first.
    ShowFortuneVideo([self](AdsManager::ShowAdsResult result) {
        if (self) self->OnAdsResult(result);
    });
}

void FortuneWheelMenu::OnAdsResult(AdsManager::ShowAdsResult result) {
    // Any other result leaves the buttons and the saved time as they were, so the player can try
    // again.
    if (result != AdsManager::ShowAdsResult::Completed) return;
    SetAllButtonsInteractable(false);
    // No coins are taken for a video; the pool value only lowers the wheel's coinValue.
    if (rotater) rotater->SpinTheWheel(kVideoPoolValue, 1);
    // Coin spins do not touch this time, so they never lengthen the wait for the next video.
    SaveManager::SetLastFortuneWheelTime(engine::Clock::Now());
}

void FortuneWheelMenu::RefreshVideoButton() {
    // Stops the earlier countdown first, because this method runs again on each raise of
    // OnStopRotation and two countdowns would write to the same text.
    countdown.Stop();
    const double minutes = MinutesSinceLastFortuneVideo();
    const bool ready = minutes > delayInMinutes;
    if (remaningTimeText) remaningTimeText->GetObject().SetActive(!ready);
    if (watchVideoButton) SetButtonInteractable(*watchVideoButton, ready);
    // A disabled screen starts no countdown; OnEnable comes back here when it is shown again.
    if (ready || !ActiveAndEnabled()) return;
    // With a delay of 30 minutes and 12.5 gone, 1800 - 750 = 1050 seconds remain.
    countdown = StartRoutine(StartCountdown(delayInMinutes * 60.0 - minutes * 60.0));
}

engine::Routine FortuneWheelMenu::StartCountdown(double remaningSeconds) {
    co_await FortuneCountdown(remaningTimeText, remaningSeconds);
    // Checks the time again instead of simply unlocking the button. If the delay has not quite
    // passed, another countdown starts for the rest.
    RefreshVideoButton();
}

// ---- the icon ----

void FortuneWheelIconRotate::Describe(engine::Fields<FortuneWheelIconRotate>& fields) {
    fields("rotateSpeed", &FortuneWheelIconRotate::rotateSpeed);
}

void FortuneWheelIconRotate::Start() {
    StartRoutine(TurnNowAndThen());
}

engine::Routine FortuneWheelIconRotate::TurnNowAndThen() {
    co_await engine::Seconds(kFirstWait);
    while (true) {
        engine::TweenRotation(GetObject(), GetObject().GetTransform().rotation.z + kKickDegrees, kKickSeconds);
        // Waits as long as the tween lasts, so that the tween and the loop below do not both set
        // the rotation.
        co_await engine::Seconds(kKickSeconds);
        for (float elapsed = 0; elapsed < kWindDownSeconds; elapsed += engine::Time::Delta()) {
            // The step shrinks evenly to nothing: with rotateSpeed 10 it is 10 at first and 5 at
            // half time. It is subtracted, whereas the kick adds its degrees.
            const float speed = static_cast<float>(rotateSpeed) * (1 - elapsed / kWindDownSeconds);
            GetObject().SetRotationZ(GetObject().GetTransform().rotation.z - speed);
            co_await engine::NextFrame();
        }
        co_await engine::Seconds(kRestSeconds);
        // Later rounds wait for the rest and the first wait together; the first round has only the
        // latter.
        co_await engine::Seconds(kFirstWait);
    }
}

}  // namespace meta
