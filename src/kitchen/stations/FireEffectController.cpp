/*
 * Switches one particle object on and off in step with the level's events. Awake finds the
 * particles, Start subscribes and OnDestroy unsubscribes, so the subscriptions last from Start to
 * destruction and not merely while the component is enabled. Game start and resume lead to
 * StartAnimation; pause and the reset of the mechanics lead to StopAnimation.
 */
#include "FireEffectController.h"

#include "ActiveBelow.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "shell/effects/ParticleAnimator.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(FireEffectController);

void FireEffectController::Describe(engine::Fields<FireEffectController>& fields) {
    fields("startAnimationOnStart", &FireEffectController::startAnimationOnStart);
    fields.Call("StartAnimation", &FireEffectController::StartAnimation);
    fields.Call("StopAnimation", &FireEffectController::StopAnimation);
}

void FireEffectController::Awake() {
    particleAnimator = FirstActiveBelow<shell::ParticleAnimator>(GetObject());
}

void FireEffectController::Start() {
    // The flag is read once, here: a later change has no effect, and a resume lights the fire
    // whatever its value.
    if (startAnimationOnStart) GamePlayController::OnGameStart.Add(this, &FireEffectController::StartAnimation);
    GamePlayController::OnGameResume.Add(this, &FireEffectController::StartAnimation);
    GamePlayController::OnGamePause.Add(this, &FireEffectController::StopAnimation);
    GamePlayController::OnResetGameMechanics.Add(this, &FireEffectController::StopAnimation);
}

void FireEffectController::OnDestroy() {
    GamePlayController::OnGameStart.Remove(this, &FireEffectController::StartAnimation);
    GamePlayController::OnGameResume.Remove(this, &FireEffectController::StartAnimation);
    GamePlayController::OnGamePause.Remove(this, &FireEffectController::StopAnimation);
    GamePlayController::OnResetGameMechanics.Remove(this, &FireEffectController::StopAnimation);
}

void FireEffectController::StartAnimation() {
    if (!particleAnimator) return;
    // StopAnimation leaves the object inactive, so it is activated before its animation is played.
    particleAnimator->GetObject().SetActive(true);
    particleAnimator->PlayAnim();
}

void FireEffectController::StopAnimation() {
    if (particleAnimator) particleAnimator->GetObject().SetActive(false);
}

}  // namespace kitchen
