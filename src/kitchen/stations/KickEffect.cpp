/*
 * Repeats a scale kick for as long as the component is enabled: OnEnable starts the loop,
 * OnDisable stops it and restores scale 1.
 */
#include "KickEffect.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"

namespace kitchen {

ENGINE_TYPE(KickEffect);

void KickEffect::Describe(engine::Fields<KickEffect>&) {}

void KickEffect::OnEnable() {
    loop = StartRoutine(BlinkToggle());
}

void KickEffect::OnDisable() {
    StopRoutine(loop);
    GetObject().SetScale(glm::vec3(1));
}

engine::Routine KickEffect::BlinkToggle() {
    engine::Ref<engine::Object> self(GetObject());
    for (;;) {
        engine::TweenScale(GetObject(), glm::vec3(kSwell), kKickSeconds, engine::Ease::Kick).OnComplete([self] {
            if (self) self->SetScale(glm::vec3(1));
        });
        // Counted from the start of the kick, so about 1.7 seconds of rest follow it.
        co_await engine::RealSeconds(kPeriodSeconds);
    }
}

}  // namespace kitchen
