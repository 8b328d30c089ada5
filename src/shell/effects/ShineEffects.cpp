/*
 * Draws attention to pictures in two ways: random swells of an object's scale, and a band of light
 * swept across an image. The swell loop runs while its component is enabled and leaves the scale
 * at one when disabled. The sweep runs on request through StartShine, which needs Start to have
 * found the material first, and writes the band's location into it each frame.
 */
#include "ShineEffects.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"

namespace shell {

using engine::Routine;
using engine::Time;

ENGINE_TYPE(ShineEffect);
ENGINE_TYPE(ShineEffectScript);

namespace {

// A factor below 1 shrinks the object and one above 1 enlarges it, so a pulse can go either way.
constexpr float kSmallestSwell = 0.1f, kLargestSwell = 1.3f;
constexpr float kShortestSwell = 0.3f, kLongestSwell = 0.7f;
constexpr float kShortestRest = 2, kLongestRest = 3;
const glm::vec3 kRestScale(1);

}  // namespace

void ShineEffect::OnEnable() {
    StopRoutine(pulse);
    pulse = StartRoutine(Shine());
}

void ShineEffect::OnDisable() {
    StopRoutine(pulse);
    // Killing the tween can leave the object in mid-swell, so the scale is reset last, after
    // nothing is left to change it.
    engine::Tweens::KillAll(*this);
    GetObject().SetScale(kRestScale);
}

Routine ShineEffect::Shine() {
    auto& random = engine::Random::Shared();
    for (;;) {
        const float factor = random.Range(kSmallestSwell, kLargestSwell);
        const float seconds = random.Range(kShortestSwell, kLongestSwell);
        engine::TweenScale(*this, kRestScale * factor, seconds, engine::Ease::Kick).OnComplete([this] {
            GetObject().SetScale(kRestScale);
        });
        // Even the shortest rest, 2 seconds, is well above the longest swell of 0.7, which leaves
        // room for a swell to finish before the next.
        co_await engine::RealSeconds(random.Range(kShortestRest, kLongestRest));
    }
}

void ShineEffectScript::Describe(engine::Fields<ShineEffectScript>& fields) {
    fields("loop", &ShineEffectScript::loop)("shineRepeats", &ShineEffectScript::shineRepeats);
    fields("shineSpeed", &ShineEffectScript::shineSpeed)("shineWaitTime", &ShineEffectScript::shineWaitTime);
    fields.Call("StartShine", &ShineEffectScript::StartShine).Call("StopShine", &ShineEffectScript::StopShine);
}

void ShineEffectScript::Start() {
    shineLocationParameterID = engine::Shine::PropertyToID(engine::Shine::kLocationProperty);
    spriteRenderer = GetObject().Get<engine::Image>();
    spriteMaterial = GetObject().Get<engine::Shine>();
    if (spriteMaterial) spriteMaterial->placed = true;
}

void ShineEffectScript::OnDisable() {
    StopShine();
    if (spriteMaterial) spriteMaterial->SetFloat(shineLocationParameterID, 0);
}

void ShineEffectScript::StartShine(float delay) {
    // A new request replaces the running one, so two sweeps never move the band at once.
    StopRoutine(shineRoutine);
    shineRoutine = StartRoutine(StartShineCoroutine(delay));
}

void ShineEffectScript::StopShine() {
    StopRoutine(shineRoutine);
    shineRoutine = {};
}

float ShineEffectScript::ShineCurve(float lerpProgress) {
    const float p = lerpProgress;
    // This curve has zero slope at both ends, so the band starts and stops gently: 0.25 gives
    // about 0.10, 0.5 gives 0.5 and 1 gives 1.
    return p * p * p * (p * (6 * p - 15) + 10);
}

void ShineEffectScript::PlaceBand(float location) {
    shinePositon = location;
    if (spriteMaterial) spriteMaterial->SetFloat(shineLocationParameterID, location);
}

Routine ShineEffectScript::StartShineCoroutine(float dealay) {
    co_await engine::Seconds(dealay);
    // Leaves before the division by shineSpeed below.
    if (shineSpeed <= 0) co_return;
    int count = loop ? 1 : shineRepeats;
    while (count > 0) {
        co_await engine::Seconds(shineWaitTime);
        // While looping, the count is held at 1. Since `loop` is read again on each pass,
        // switching it off lets one more sweep run and then ends the routine.
        count = loop ? 1 : count - 1;
        const double start = Time::Now();
        // A shineSpeed of 2 gives a sweep of 0.5 seconds; 0.25 seconds in, the progress is 0.5.
        const double sweep = 1.0 / shineSpeed;
        while (Time::Now() < start + sweep) {
            PlaceBand(ShineCurve(static_cast<float>((Time::Now() - start) * shineSpeed)));
            co_await engine::EndOfFrame();
        }
    }
}

}  // namespace shell
