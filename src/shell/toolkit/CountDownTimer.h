#pragma once
// A text that counts down to an end time.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace shell {

// Shows the time left until `endTime`: whole days while a day or more is left, otherwise
// hours:minutes:seconds. It counts in real seconds, so it runs on while the game is paused, and
// reads the clock again whenever it starts, so time spent away from the app is caught up.
class CountDownTimer : public engine::Component {
public:
    static constexpr float kSecondsBetweenClockTries = 30;
    static constexpr const char* kDaysLeftTerm = "CountDownTimer_DaysLeft";

    using Callback = std::function<void()>;

    static void Describe(engine::Fields<CountDownTimer>& fields);

    void SetEndDate(engine::Date endDate) { endTime = endDate; }
    void AddOnCountDownFinishAction(Callback callBack) { onCountDownFinish = std::move(callBack); }
    void AddOnCountDownTickAction(Callback callBack) { onCountDownTick = std::move(callBack); }
    void StartTimer();
    void StopTimer();

    double TotalSeconds() const { return totalSeconds; }

    // Owners set these directly before starting the timer.
    engine::Date endTime;
    Callback onCountDownFinish;
    Callback onCountDownTick;

protected:
    void Awake() override;
    void OnEnable() override { StartTimer(); }
    void OnDisable() override { StopTimer(); }

private:
    engine::Routine CountDown();
    void ShowRemaining(engine::DateSpan remainingTime);
    void ShowTimerText(bool shown);
    void OnFocus(bool focused);

    engine::Ref<engine::Text> timerText;
    engine::RoutineHandle countDownCoroutine;
    engine::Ref<engine::Slider> slider;
    bool isInterior = false;
    double totalSeconds = 0;
};

}  // namespace shell
