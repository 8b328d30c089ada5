/*
 * Counts frames and sums their durations until the threshold is reached, then publishes the
 * average and starts a new batch. Without the text object the rate is still measured.
 */
#include "FPSCounter.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"

namespace shell {

ENGINE_TYPE(FPSCounter);

void FPSCounter::Describe(engine::Fields<FPSCounter>& fields) {
    fields("frameThreshold", &FPSCounter::frameThreshold)("fontSize", &FPSCounter::fontSize)("textColor",
                                                                                             &FPSCounter::textColor);
}

void FPSCounter::Awake() {
    auto* found = GetObject().Find("Overlay/FrameRate");
    text = found ? found->Get<engine::Text>() : nullptr;
    if (!text) return;
    text->fontSize = fontSize;
    text->color = textColor;
    found->SetActive(true);
}

void FPSCounter::Update() {
    ++frames;
    summedTime += engine::Time::UnscaledDelta();
    if (frames < frameThreshold) return;
    // For example, 100 frames in 2 seconds show as 50.00. A batch with no measured time keeps the
    // previous rate instead of dividing by zero.
    rate = summedTime > 0 ? static_cast<float>(frames) / summedTime : rate;
    frames = 0;
    summedTime = 0;
    if (text) text->SetText(fmt::format("{:.2f}", rate));
}

}  // namespace shell
