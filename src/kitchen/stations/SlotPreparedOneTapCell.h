#pragma once
// A dispenser that prepares before it fills: a tap starts a timed preparation with a clock.

#include "UpgradableOneTapCells.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/SceneEvent.h"

namespace shell {
class ParticleAnimator;
class SoundEffectHolder;
class TransformRotationAnimator;
}  // namespace shell

namespace kitchen {

class LavasAnimator;

// A tap while idle starts a countdown (4 seconds in the tutorial, one step with instant cook, else
// the slot's preparation time) with its clock, effects, wiggle, flip-book and sounds; at the end
// every suitable cell of the group is filled at once.
class SlotPreparedOneTapCell : public SlotUpgradableOneTapCell {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kTutorialSeconds = 4;
    static constexpr float kClockDegrees = 36;

    engine::SceneEvent OnInitialized;
    engine::SceneEvent OnPrepare;
    engine::SceneEvent OnEndOfPrepared;
    float waitingTimeLeft = -1;

    static void Describe(engine::Fields<SlotPreparedOneTapCell>& fields);

    float GetWaitingTime() const { return waitingTimeLeft; }
    bool IsPreparing() const { return static_cast<bool>(preparationEnumInstance); }

    void OnTap() override;
    void Upgrade() override;
    virtual void StartPreparation();
    virtual void StopPreparation();
    virtual void KillTheSounds();
    void StopTheSounds() { StopTheSounds(0); }
    virtual void StopTheSounds(int transitionDuration);

    void ResetTheValues();
    // Throws the picked item away, unless it comes from an unlimited source.
    void DestoyOnItemDrop();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PrepareItemsBeforeCreating();
    void PlayTheSounds();
    void HideClock();
    void StopEffects();
    void OnResetGameMechanics();

    engine::Ref<engine::Object> preparationTimerClockParent;
    engine::Ref<engine::Image> preparationTimer;
    engine::Ref<engine::Object> indicator;
    float timerDivider = 1;
    engine::RoutineHandle preparationEnumInstance;
    engine::Ref<shell::ParticleAnimator> preparationAnim;
    engine::Ref<shell::TransformRotationAnimator> pickleAnim;
    engine::Ref<LavasAnimator> lavasAnim;
    engine::Ref<engine::AudioEmitter> preperationSound;
    engine::Ref<engine::AudioEmitter> afterPreparedSound;
    engine::Ref<engine::AudioEmitter> beforePreparedSound;
    engine::Ref<shell::SoundEffectHolder> soundEffectHolder;
    bool soundKilled = false;
};

}  // namespace kitchen
