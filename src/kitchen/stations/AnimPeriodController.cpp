/*
 * Keeps an animator's bool set for as many clip lengths as it takes to outlast a cell's waiting
 * time. Awake finds the cell, the animator and the particles; the game start then hooks the
 * controller to the cell's OnPrepare, and each notice starts a routine sized from the time the
 * cell has left at that moment. Restart and quit break the stirring off. The two subclasses supply
 * the cell to follow and say whether the routine drives the particles.
 */
#include "AnimPeriodController.h"

#include "ActiveBelow.h"
#include "PreparedItemCell.h"
#include "Slot.h"
#include "SlotPreparedOneTapCell.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(LadleAnimPeriodController);
ENGINE_TYPE(SpoonAnimPeriodController);

namespace {

// The length of the animator's first clip, or 0 when it has none.
float FirstClipLength(const engine::Animator& animator) {
    const auto* controller = animator.Controller();
    const auto* clip = controller ? controller->FirstClip() : nullptr;
    return clip ? clip->length : 0;
}

// Climbs to the enclosing Slot and searches down from there, so the cell may sit on another branch
// than the utensil. Gives null when there is no Slot above or no switched-on match below it.
template <class T>
T* FirstInMachine(const engine::Object& self) {
    auto* machine = self.FindInParents<Slot>();
    return machine ? FirstActiveBelow<T>(machine->GetObject()) : nullptr;
}

// The fields and operations both controllers share.
template <class T>
void DescribeShared(engine::Fields<T>& fields) {
    // These members are declared in the base class, so their pointers are cast to pointers to
    // members of T, the class being described.
    fields("ladleAnimParam", static_cast<std::string T::*>(&AnimPeriodController::ladleAnimParam));
    fields.Call("StartExtraAnimations", static_cast<void (T::*)()>(&AnimPeriodController::StartExtraAnimations));
    fields.Call("StopExtraAnimations", static_cast<void (T::*)()>(&AnimPeriodController::StopExtraAnimations));
}

}  // namespace

void AnimPeriodController::Awake() {
    FindCell();
    anim = GetObject().Get<engine::Animator>();
    particleEffect = FirstActiveBelow<engine::ParticleSystem>(GetObject());
}

void AnimPeriodController::OnEnable() {
    GamePlayController::OnGameStart.Add(this, &AnimPeriodController::MatchBurnTimeWithAnimation);
    GamePlayController::OnGameRestart.Add(this, &AnimPeriodController::ResetAnimationTrigger);
    GamePlayController::OnGameQuit.Add(this, &AnimPeriodController::ResetAnimationTrigger);
}

void AnimPeriodController::OnDisable() {
    GamePlayController::OnGameStart.Remove(this, &AnimPeriodController::MatchBurnTimeWithAnimation);
    GamePlayController::OnGameRestart.Remove(this, &AnimPeriodController::ResetAnimationTrigger);
    GamePlayController::OnGameQuit.Remove(this, &AnimPeriodController::ResetAnimationTrigger);
}

// The flag is set only once a cell was there to listen to. Later game starts therefore add no
// second listener, while a start without a cell leaves the next one free to try again.
void AnimPeriodController::MatchBurnTimeWithAnimation() {
    if (!anim || alreadyAdded) return;
    alreadyAdded = ListenToCell();
}

void AnimPeriodController::LaddlePeriodCoroutine() {
    animCoroutine = StartRoutine(LaddlePeriodSetterRoutine(CellWaitingTime()));
}

// Plays one stroke more than the whole clips that fit into prepTime. With 5 seconds and a 2 second
// clip, period is 2 and the bool stays on for 3 strokes, 6 seconds. An exact fit gets the extra
// stroke too: 6 seconds give 4 strokes, and a time of 0 gives one.
engine::Routine AnimPeriodController::LaddlePeriodSetterRoutine(float prepTime) {
    const float clip = anim ? FirstClipLength(*anim) : 0;
    // Without a clip of some length there is no stroke to count.
    if (clip <= 0) co_return;
    const int period = static_cast<int>(prepTime / clip);
    int checker = 0;
    // Particles start once for the whole run, not once per stroke, and are left alone if they
    // already play.
    if (DrivesParticles() && particleEffect && !particleEffect->IsPlaying()) StartExtraAnimations();
    for (;;) {
        if (checker > period) {
            if (anim) anim->SetBool(ladleAnimParam, false);
            if (DrivesParticles() && particleEffect && particleEffect->IsPlaying()) StopExtraAnimations();
            co_return;
        }
        // Set again on every pass, so a bool cleared by something else in the meantime is back on
        // with the next stroke.
        if (anim) anim->SetBool(ladleAnimParam, true);
        ++checker;
        co_await engine::Seconds(clip);
    }
}

// The routine has to be stopped as well as the bool cleared, since a running one would set the
// bool again at its next stroke.
void AnimPeriodController::ResetAnimationTrigger() {
    StopRoutine(animCoroutine);
    if (anim) anim->SetBool(ladleAnimParam, false);
    if (DrivesParticles()) StopExtraAnimations();
}

void AnimPeriodController::StartExtraAnimations() {
    if (particleEffect) particleEffect->Play();
}

void AnimPeriodController::StopExtraAnimations() {
    if (particleEffect) particleEffect->Stop();
}

void LadleAnimPeriodController::Describe(engine::Fields<LadleAnimPeriodController>& fields) {
    fields("preparedItemCell", &LadleAnimPeriodController::preparedItemCell);
    DescribeShared(fields);
}

// A cell already assigned through the described field is kept; the search only fills an empty
// reference.
void LadleAnimPeriodController::FindCell() {
    if (!preparedItemCell) preparedItemCell = FirstInMachine<PreparedItemCell>(GetObject());
}

bool LadleAnimPeriodController::ListenToCell() {
    if (!preparedItemCell) return false;
    preparedItemCell->OnPrepare.AddListener<AnimPeriodController>(this, &AnimPeriodController::LaddlePeriodCoroutine);
    return true;
}

float LadleAnimPeriodController::CellWaitingTime() const {
    return preparedItemCell ? preparedItemCell->waitingTimeLeft : 0;
}

void SpoonAnimPeriodController::Describe(engine::Fields<SpoonAnimPeriodController>& fields) {
    fields("slotPreparedOneTapCell", &SpoonAnimPeriodController::slotPreparedOneTapCell);
    DescribeShared(fields);
}

void SpoonAnimPeriodController::FindCell() {
    if (!slotPreparedOneTapCell) slotPreparedOneTapCell = FirstInMachine<SlotPreparedOneTapCell>(GetObject());
}

bool SpoonAnimPeriodController::ListenToCell() {
    if (!slotPreparedOneTapCell) return false;
    slotPreparedOneTapCell->OnPrepare.AddListener<AnimPeriodController>(this,
                                                                        &AnimPeriodController::LaddlePeriodCoroutine);
    return true;
}

float SpoonAnimPeriodController::CellWaitingTime() const {
    return slotPreparedOneTapCell ? slotPreparedOneTapCell->waitingTimeLeft : 0;
}

}  // namespace kitchen
