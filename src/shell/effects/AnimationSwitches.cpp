/*
 * Small reactions to the engine's callbacks: two run when an animator enters a state, and the
 * others when a component wakes, is enabled or is called by a scene event. They keep almost no
 * state beyond their described fields and an animator reference.
 */
#include "AnimationSwitches.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace shell {

ENGINE_STATE_BEHAVIOUR(AnimResetter);
ENGINE_STATE_BEHAVIOUR(AnimChance);
ENGINE_TYPE(AnimSpeedSetter);
ENGINE_TYPE(AnimMovementHandler);
ENGINE_TYPE(ScriptDeactivater);
ENGINE_TYPE(Deactivator);
ENGINE_TYPE(AnimatedObjectFinder);

void AnimResetter::Describe(engine::Fields<AnimResetter>& fields) {
    fields("objectAnimStartString", &AnimResetter::objectAnimStartString);
    fields("objectAnimEndString", &AnimResetter::objectAnimEndString);
    fields("objectAnimStartContinueString", &AnimResetter::objectAnimStartContinueString);
}

// Bools, unlike triggers, stay set until cleared; left true they could fire the same transition
// again.
void AnimResetter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.SetBool(objectAnimStartString, false);
    animator.SetBool(objectAnimEndString, false);
    animator.SetBool(objectAnimStartContinueString, false);
}

void AnimChance::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // Rolled anew on each entry, so repeated visits can take different transitions.
    animator.SetFloat(Chance, engine::Random::Shared().Value());
}

void AnimSpeedSetter::Awake() {
    // An animator set through the fields wins; its own object's is only the fallback.
    if (!anim) anim = GetObject().Get<engine::Animator>();
    if (anim) anim->speed = GeneralAnimSpeed;
}

void AnimMovementHandler::Awake() {
    anim = GetObject().Get<engine::Animator>();
}

void AnimMovementHandler::OnEnable() {
    // Awake has already looked up the animator by the first enabling.
    if (anim) anim->SetInteger(kState, stateNumber);
}

void ScriptDeactivater::DeactivateAllScriptsOfTheMenu() {
    for (engine::Component* component : GetObject().FindAllInChildren<engine::Component>())
        if (component->Enabled()) component->SetEnabled(false);
}

void Deactivator::Awake() {
    GetObject().SetActive(false);
}

}  // namespace shell
