#pragma once
// Particle effects that follow the level's life: cooking and fire effects, and the burning effect.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class ParticleSystem;
}

namespace shell {

// Starts a cooking or fire effect with the level (when `startOnAwake`) and hides it while the
// level is paused, showing it again on resume if it was playing.
class ParticleAnimator : public engine::Component {
public:
    static void Describe(engine::Fields<ParticleAnimator>& fields);

    void StartJob();
    void PauseJob();
    void ResumeJob();
    void PlayAnim();
    void PauseAnim();
    void StopAnim();

    bool IsAnimationActive() const { return isAnimationActive; }

protected:
    void Awake() override;

private:
    void ShowSystem(bool shown);

    engine::Ref<engine::ParticleSystem> particleAnimation;
    bool isAnimationActive = false;
    bool startOnAwake = false;
};

// The burning effect: it freezes in place, still visible, while the level is paused.
class ParticleBurnAnimator : public engine::Component {
public:
    static void Describe(engine::Fields<ParticleBurnAnimator>& fields);

    void StartJob();
    void PlayAnim();
    void PauseJob();
    void ResumeJob();
    void StopAnim();

    bool IsAnimationActive() const { return isAnimationActive; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleSystem> burnAnimation;
    bool isAnimationActive = false;
};

}  // namespace shell
