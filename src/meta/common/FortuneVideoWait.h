#pragma once
// The wait between two video turns of the luck games, which share one saved moment.

#include <functional>
#include <string>

#include "commerce/ads/AdsManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}  // namespace engine

namespace meta {

// Minutes, with their fraction, since the last video pick or spin.
double MinutesSinceLastFortuneVideo();
// A wait left as "hh:mm:ss", each part truncated.
std::string FortuneCountdownText(double secondsLeft);
// Counts a wait down on a text once a second, then lets a frame pass: a wait that ended exactly on
// its limit would otherwise find the clock unmoved and start over at once, forever.
engine::Routine FortuneCountdown(engine::Ref<engine::Text> text, double secondsLeft);
// A rewarded video of the luck games, or "NoVideoPopup" when none is ready.
void ShowFortuneVideo(std::function<void(commerce::AdsManager::ShowAdsResult)> onResult);

}  // namespace meta
