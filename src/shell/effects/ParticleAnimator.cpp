/*
 * Switches particle effects on and off as a level starts, pauses and resumes, through two
 * components that differ in what a pause does. The first hides the object that holds its particle
 * system and shows it again; the second leaves the object visible and pauses the system itself.
 * Both look at isAnimationActive before reacting to a pause or resume, and PlayAnim sets it. Each
 * use of the particle system checks first that one was found.
 */
#include "ParticleAnimator.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"

namespace shell {

using engine::ParticleSystem;

ENGINE_TYPE(ParticleAnimator);
ENGINE_TYPE(ParticleBurnAnimator);

void ParticleAnimator::Describe(engine::Fields<ParticleAnimator>& fields) {
    fields("startOnAwake", &ParticleAnimator::startOnAwake);
    fields.Call("StartJob", &ParticleAnimator::StartJob).Call("PauseJob", &ParticleAnimator::PauseJob);
    fields.Call("ResumeJob", &ParticleAnimator::ResumeJob).Call("PlayAnim", &ParticleAnimator::PlayAnim);
    fields.Call("PauseAnim", &ParticleAnimator::PauseAnim).Call("StopAnim", &ParticleAnimator::StopAnim);
}

void ParticleAnimator::Awake() {
    particleAnimation = GetObject().FindInChildren<ParticleSystem>(true);
}

void ParticleAnimator::ShowSystem(bool shown) {
    if (particleAnimation) particleAnimation->GetObject().SetActive(shown);
}

void ParticleAnimator::StartJob() {
    if (!startOnAwake) return;
    ShowSystem(true);
    PlayAnim();
}

void ParticleAnimator::PauseJob() {
    if (isAnimationActive) ShowSystem(false);
}

void ParticleAnimator::ResumeJob() {
    if (isAnimationActive) ShowSystem(true);
}

void ParticleAnimator::PlayAnim() {
    isAnimationActive = true;
    if (particleAnimation) particleAnimation->Play();
}

void ParticleAnimator::PauseAnim() {
    // With the flag cleared, PauseJob and ResumeJob leave the effect alone until PlayAnim sets it
    // again.
    isAnimationActive = false;
    if (particleAnimation) particleAnimation->Pause();
}

void ParticleAnimator::StopAnim() {
    if (particleAnimation) particleAnimation->Stop();
}

void ParticleBurnAnimator::Describe(engine::Fields<ParticleBurnAnimator>& fields) {
    fields.Call("StartJob", &ParticleBurnAnimator::StartJob).Call("PlayAnim", &ParticleBurnAnimator::PlayAnim);
    fields.Call("PauseJob", &ParticleBurnAnimator::PauseJob).Call("ResumeJob", &ParticleBurnAnimator::ResumeJob);
    fields.Call("StopAnim", &ParticleBurnAnimator::StopAnim);
}

void ParticleBurnAnimator::Awake() {
    burnAnimation = GetObject().Get<ParticleSystem>();
}

void ParticleBurnAnimator::StartJob() {
    // Looks again if there is no system yet, so one that Awake did not find can still be picked
    // up.
    if (!burnAnimation) burnAnimation = GetObject().Get<ParticleSystem>();
    if (burnAnimation) burnAnimation->GetObject().SetActive(true);
    PlayAnim();
}

void ParticleBurnAnimator::PlayAnim() {
    if (!burnAnimation) return;
    isAnimationActive = true;
    burnAnimation->Play();
}

void ParticleBurnAnimator::PauseJob() {
    if (burnAnimation && isAnimationActive) burnAnimation->Pause();
}

void ParticleBurnAnimator::ResumeJob() {
    // Play is called only when the system reports itself paused, so a resume with no pause before
    // it leaves a running effect untouched.
    if (burnAnimation && isAnimationActive && burnAnimation->IsPaused()) burnAnimation->Play();
}

void ParticleBurnAnimator::StopAnim() {
    if (!burnAnimation) return;
    isAnimationActive = false;
    burnAnimation->Stop();
}

}  // namespace shell
