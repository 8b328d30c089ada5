/*
 * Pulses an image between alphaZeroColor and opaque white until it is stopped. The object's own
 * active state doubles as the sign that the pulse is working: starting switches the object on,
 * stopping switches it off. The cells gathered in Awake matter only to StopIfWorking, which holds
 * back the stop while one of them still cooks.
 */
#include "CookingSpriteAnimator.h"

#include "ActiveBelow.h"
#include "PreparedItemCell.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace kitchen {

ENGINE_TYPE(CookingSpriteAnimator);

namespace {
const engine::Color32 kOpaqueWhite{255, 255, 255, 255};
}

void CookingSpriteAnimator::Describe(engine::Fields<CookingSpriteAnimator>& fields) {
    fields("alphaZeroColor", &CookingSpriteAnimator::alphaZeroColor);
    fields.Call("StartSpriteAnimation", &CookingSpriteAnimator::StartSpriteAnimation);
    fields.Call("StopSpriteAnimation", &CookingSpriteAnimator::StopSpriteAnimation);
    fields.Call("StartIfNotWorking", &CookingSpriteAnimator::StartIfNotWorking);
    fields.Call("StopIfWorking", &CookingSpriteAnimator::StopIfWorking);
}

void CookingSpriteAnimator::Awake() {
    preparedItemCells.clear();
    // The search begins at the parent, so cells beside this object are found as well as those
    // below it.
    if (auto* parent = GetObject().Parent())
        for (auto* cell : ActiveBelow<PreparedItemCell>(*parent)) preparedItemCells.emplace_back(cell);
    imageOfTheItem = GetObject().Get<engine::Image>();
    if (imageOfTheItem) imageOfTheItem->color = alphaZeroColor.ToColor();
    GetObject().SetActive(false);
}

void CookingSpriteAnimator::Start() {
    if (!preparedItemCells.empty()) GetObject().SetActive(false);
}

// Stopping first leaves a single pulse however often this is called. The object must be on before
// the routine starts, because the routine loops only while it is active.
void CookingSpriteAnimator::StartSpriteAnimation() {
    if (!imageOfTheItem) return;
    StopSpriteAnimation();
    GetObject().SetActive(true);
    StartRoutine(CookingTheFoodAnim(), kRoutineName);
}

void CookingSpriteAnimator::StopSpriteAnimation() {
    if (!imageOfTheItem) return;
    StopRoutine(kRoutineName);
    imageOfTheItem->color = alphaZeroColor.ToColor();
    GetObject().SetActive(false);
}

void CookingSpriteAnimator::StartIfNotWorking() {
    const bool active = GetObject().ActiveInHierarchy();
    engine::Log::Info("Image Object is Active = {}", active ? "True" : "False");
    if (!active) StartSpriteAnimation();
}

void CookingSpriteAnimator::StopIfWorking() {
    if (CheckStatusOfAllCells()) StopSpriteAnimation();
}

// Cells with 0 and 0.05 seconds left allow the stop, one with 3 seconds prevents it. With no cells
// at all the answer is true, so StopIfWorking stops at once.
bool CookingSpriteAnimator::CheckStatusOfAllCells() const {
    for (const auto& cell : preparedItemCells)
        if (cell && cell->waitingTimeLeft > kCookingThreshold) return false;
    return true;
}

// One round takes 0.6 + 0.2 + 0.6 + 0.2 = 1.6 seconds. The loop condition is tested only between
// rounds, so paint checks the image itself at each step of a fade.
engine::Routine CookingSpriteAnimator::CookingTheFoodAnim() {
    co_await engine::NextFrame();
    engine::Ref<engine::Image> image = imageOfTheItem;
    auto paint = [image](engine::Color32 color) {
        if (image) image->color = color.ToColor();
    };
    while (ActiveAndEnabled() && image && image->ActiveAndEnabled()) {
        auto fadeIn = shell::QuorvexLerpLikePro::LerpIEnumerator(kFadeSeconds, alphaZeroColor, kOpaqueWhite, paint);
        co_await std::move(fadeIn);
        co_await engine::Seconds(kHoldSeconds);
        auto fadeOut = shell::QuorvexLerpLikePro::LerpIEnumerator(kFadeSeconds, kOpaqueWhite, alphaZeroColor, paint);
        co_await std::move(fadeOut);
        co_await engine::Seconds(kHoldSeconds);
    }
}

}  // namespace kitchen
