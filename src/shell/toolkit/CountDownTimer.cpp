/*
 * Runs a countdown as a single coroutine that shows the time left, waits a second and repeats
 * until nothing is left. Enabling the component and regaining focus both go through StartTimer,
 * which first stops the previous run, so one coroutine at most drives the text. The clock is read
 * once per run; after that the remaining time is lowered by one second per lap. Owners set the end
 * time and callbacks before starting, since a run computes its remaining time only at its
 * beginning.
 */
#include "CountDownTimer.h"

#include <fmt/format.h>

#include <chrono>

#include "data/time/InternetTimeValidator.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "shell/localization/TextUtil.h"

namespace shell {

using engine::DateSpan;
using engine::Routine;

ENGINE_TYPE(CountDownTimer);

namespace {

constexpr DateSpan kOneSecond = std::chrono::seconds(1);
constexpr int64_t kTicksPerDay = engine::Date::kTicksPerDay;

double Seconds(DateSpan span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

void CountDownTimer::Describe(engine::Fields<CountDownTimer>& fields) {
    fields("timerText", &CountDownTimer::timerText)("slider", &CountDownTimer::slider);
    fields("isInterior", &CountDownTimer::isInterior)("endTime", &CountDownTimer::endTime);
    fields.Call("StartTimer", &CountDownTimer::StartTimer).Call("StopTimer", &CountDownTimer::StopTimer);
}

void CountDownTimer::Awake() {
    engine::App::Focused.Add(this, &CountDownTimer::OnFocus);
}

void CountDownTimer::OnFocus(bool focused) {
    // Restarting makes the coroutine read the clock again, which corrects the count for time spent
    // in the background.
    if (focused) StartTimer();
}

void CountDownTimer::StartTimer() {
    // Must come before the enabled check: it also hides the text, so a disabled timer that gets
    // focus stays hidden.
    StopTimer();
    if (!ActiveAndEnabled()) return;
    ShowTimerText(true);
    countDownCoroutine = StartRoutine(CountDown());
}

void CountDownTimer::StopTimer() {
    StopRoutine(countDownCoroutine);
    ShowTimerText(false);
}

void CountDownTimer::ShowTimerText(bool shown) {
    if (timerText) timerText->GetObject().SetActive(shown);
}

Routine CountDownTimer::CountDown() {
    auto now = data::InternetTimeValidator::GetTheTime();
    // Until a time is available nothing is counted and neither callback runs.
    while (!now) {
        co_await engine::RealSeconds(kSecondsBetweenClockTries);
        now = data::InternetTimeValidator::GetTheTime();
    }
    // An end time already past gives a zero or negative span, so the loop is skipped and the
    // finish action runs at once, without a tick.
    DateSpan remainingTime = endTime - *now;
    totalSeconds = Seconds(remainingTime);
    while (totalSeconds > 0) {
        // Shown before the subtraction, ticked after it: with 3 seconds left the text reads 3, 2,
        // 1 while the ticks see totalSeconds as 2, 1, 0.
        ShowRemaining(remainingTime);
        remainingTime -= kOneSecond;
        totalSeconds = Seconds(remainingTime);
        if (onCountDownTick) onCountDownTick();
        co_await engine::RealSeconds(1);
    }
    // A copy: the action may arm this timer again, replacing itself while it runs.
    if (const Callback finish = onCountDownFinish) finish();
}

void CountDownTimer::ShowRemaining(DateSpan remainingTime) {
    // Integer division drops the part day, so 36 hours show as 1 day.
    const int64_t days = remainingTime.count() / kTicksPerDay;
    if (days >= 1) {
        if (timerText) {
            const std::string pattern = engine::Localization::Translate(kDaysLeftTerm);
            TextUtil::SetText(*timerText, fmt::format(fmt::runtime(pattern), days));
        }
        // Leaving here also skips the slider, which therefore moves only during the last day.
        return;
    }
    // Each unit is taken from what the larger ones leave: 3725 seconds give 1 hour, then 2
    // minutes, then 5 seconds, shown as 01:02:05.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(remainingTime);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remainingTime - hours);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remainingTime - hours - minutes);
    if (timerText)
        TextUtil::SetText(*timerText,
                          fmt::format("{:02}:{:02}:{:02}", hours.count(), minutes.count(), seconds.count()));
    if (isInterior && slider) slider->SetValue(slider->value + 1);
}

}  // namespace shell
