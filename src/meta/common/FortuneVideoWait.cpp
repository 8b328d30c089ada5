/*
 * Measures the time since the last luck-game video, formats and counts down the wait that is left,
 * and requests the next video.
 */
#include "FortuneVideoWait.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Date.h"
#include "engine/text/Text.h"

namespace meta {

double MinutesSinceLastFortuneVideo() {
    const engine::Date last = engine::Date::FromBinary(data::SaveManager::GetLastFortuneWheelTime());
    // The ratio makes the unit one minute and the double keeps the fraction, so 90 seconds give
    // 1.5.
    return std::chrono::duration<double, std::ratio<60>>(engine::Clock::Now() - last).count();
}

std::string FortuneCountdownText(double secondsLeft) {
    using namespace std::chrono;
    const auto span = duration<double>(secondsLeft);
    const auto hours = floor<std::chrono::hours>(span);
    const auto minutes = floor<std::chrono::minutes>(span - hours);
    const auto seconds = floor<std::chrono::seconds>(span - hours - minutes);
    // Hours wrap at a day: 3725.9 seconds give "01:02:05", while 90061 seconds, or 25 hours and 61
    // seconds, give "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", hours.count() % 24, minutes.count(), seconds.count());
}

engine::Routine FortuneCountdown(engine::Ref<engine::Text> text, double secondsLeft) {
    // One step a second, as many as the seconds left rounded up.
    const int steps = static_cast<int>(std::ceil(secondsLeft));
    // With 2.5 seconds left there are three steps, showing 2, 1 and 0 seconds. Zero or less skips
    // the loop and waits only the closing frame. If the text goes away, the count still runs to
    // its end.
    for (int step = 0; step < steps; ++step) {
        if (text) text->SetText(FortuneCountdownText(secondsLeft - step));
        co_await engine::Seconds(1);
    }
    co_await engine::NextFrame();
}

void ShowFortuneVideo(std::function<void(commerce::AdsManager::ShowAdsResult)> onResult) {
    using commerce::AdsManager;
    AdsManager::ShowRewardedAdOrWarn(AdsManager::ShowAdSourceType::CookieGame, std::move(onResult));
}

}  // namespace meta
