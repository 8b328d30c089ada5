/*
 * Draws the remaining time as a bar whose fill and colour follow its share of the full time, with
 * an optional head that moves with the fill. Awake looks up the images that SetTime later paints;
 * without the bar's own image SetTime does nothing. OnEnable restores the head's scale, which
 * SetTime wears down near the bottom.
 */
#include "TimeBar.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace level {

ENGINE_TYPE(TimeBar);

namespace {

// The byte-wise blend of two colours, each channel truncated.
engine::Color32 Blend(engine::Color32 from, engine::Color32 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The difference is taken as int, so a falling channel works too: 200 to 100 at 0.25 gives
    // 175.
    auto channel = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

void TimeBar::Describe(engine::Fields<TimeBar>& fields) {
    fields("colorFull", &TimeBar::colorFull)("colorEmpty", &TimeBar::colorEmpty);
    fields("orderBarHead", &TimeBar::orderBarHead)("orderBarHeadChild", &TimeBar::orderBarHeadChild);
    fields("OrderBarHeadColorFull", &TimeBar::OrderBarHeadColorFull)("OrderBarHeadColorEmpty",
                                                                     &TimeBar::OrderBarHeadColorEmpty);
}

void TimeBar::Awake() {
    orderTimeImage = GetObject().Get<engine::Image>();
    if (orderBarHeadChild) orderBardHeadChildImage = orderBarHeadChild->Get<engine::Image>();
}

void TimeBar::OnEnable() {
    if (!orderBarHead) return;
    newX = newY = 1;
    if (orderBarHeadChild) orderBarHeadChild->SetScale({1, 1, 1});
}

void TimeBar::SetTime(float timeValue, float customerWaitingTime) {
    // A zero full time would divide by zero below.
    if (!orderTimeImage || customerWaitingTime <= 0) return;
    const float ratio = timeValue / customerWaitingTime;
    orderTimeImage->color = Blend(colorEmpty, colorFull, ratio).ToColor();
    orderTimeImage->SetFillAmount(ratio);
    if (!orderBarHead || !orderBardHeadChildImage) return;
    glm::vec2 head = orderBarHead->GetTransform().position;
    head.y = orderTimeImage->fillAmount * kHeadTravel;
    orderBarHead->SetPosition(head);
    orderBardHeadChildImage->color = Blend(OrderBarHeadColorEmpty, OrderBarHeadColorFull, ratio).ToColor();
    if (head.y > kHeadShrinkBelow) return;
    // The step is fixed per call, so shrinking speed depends on how often SetTime runs, not on
    // ratio; the floor keeps the scale from turning negative.
    newX = std::max(0.0f, newX - kHeadShrinkStep);
    newY = std::max(0.0f, newY - kHeadShrinkStep);
    orderBarHeadChild->SetScale({newX, newY, 1});
}

}  // namespace level
