/*
 * Offers small operations for a pouring animation to call at its key frames. Awake remembers the
 * starting sprite and OnEnable restores it, so a reused object begins afresh. There are two
 * set-ups: an animated image whose sprite is swapped, or a child object that is shown for a while
 * as the main item is dimmed. The alpha calls need both the main item and the child and otherwise
 * do nothing.
 */
#include "PouringParticleControl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace kitchen {

ENGINE_TYPE(PouringParticleControl);

void PouringParticleControl::Describe(engine::Fields<PouringParticleControl>& fields) {
    fields("animatedObjectImage", &PouringParticleControl::animatedObjectImage);
    fields("spriteToChangeTo", &PouringParticleControl::spriteToChangeTo);
    fields("mainItem", &PouringParticleControl::mainItem)("childAnimItem", &PouringParticleControl::childAnimItem);
    fields.Call("PlayAnim", &PouringParticleControl::PlayAnim).Call("StopAnim", &PouringParticleControl::StopAnim);
    fields.Call("ChangeSpriteTo", &PouringParticleControl::ChangeSpriteTo);
    fields.Call("TurnOnMainItemAlpha", &PouringParticleControl::TurnOnMainItemAlpha);
    fields.Call("TurnOffMainItemAlphaAndPlayAnim", &PouringParticleControl::TurnOffMainItemAlphaAndPlayAnim);
    fields.Call("TurnOffMainItemAlpha", &PouringParticleControl::TurnOffMainItemAlpha);
    fields.Call("ResetAnimatorAsEnd", &PouringParticleControl::ResetAnimatorAsEnd);
}

void PouringParticleControl::Awake() {
    particleAnimator = GetObject().FindInChildren<engine::ParticleSystem>(true);
    if (animatedObjectImage) initialSprite = animatedObjectImage->sprite;
    // Without a child object ChildAnimator stays null, which makes ResetAnimatorAsEnd do nothing.
    if (!childAnimItem) return;
    ChildAnimator = GetObject().Get<engine::Animator>();
    childAnimItemImage = childAnimItem->Get<engine::Image>();
    // One field serves both images, and the child's sprite replaces the animated image's when both
    // are wired.
    if (childAnimItemImage) initialSprite = childAnimItemImage->sprite;
}

void PouringParticleControl::OnEnable() {
    StopAnim();
    if (animatedObjectImage) {
        animatedObjectImage->SetSprite(initialSprite.value);
        animatedObjectImage->GetObject().SetActive(false);
    }
    if (childAnimItemImage) childAnimItemImage->SetSprite(initialSprite.value);
}

void PouringParticleControl::PlayAnim() {
    if (particleAnimator) particleAnimator->Play();
}

void PouringParticleControl::StopAnim() {
    if (particleAnimator) particleAnimator->Stop();
}

void PouringParticleControl::ChangeSpriteTo() {
    // An empty name means that no swap is wanted, so the current sprite stays.
    if (spriteToChangeTo.Empty()) return;
    if (animatedObjectImage) {
        // The animated image takes precedence; the child's image is changed only when there is
        // none.
        animatedObjectImage->SetSprite(spriteToChangeTo.value);
        return;
    }
    if (childAnimItem && childAnimItemImage) childAnimItemImage->SetSprite(spriteToChangeTo.value);
}

void PouringParticleControl::TurnOnMainItemAlpha() {
    if (!mainItem || !childAnimItem) return;
    // The child goes before the main item turns opaque, so the two are not shown over each other.
    childAnimItem->SetActive(false);
    SetMainItemAlpha(1);
}

void PouringParticleControl::TurnOffMainItemAlphaAndPlayAnim() {
    if (!mainItem || !childAnimItem) return;
    // The routine shows the child and hides it again after 2 seconds. It does not touch the main
    // item, whose alpha of 0.6 stays until another call changes it.
    StartRoutine(ChildPour());
    SetMainItemAlpha(kPouringAlpha);
}

void PouringParticleControl::TurnOffMainItemAlpha() {
    if (!mainItem || !childAnimItem) return;
    SetMainItemAlpha(kPouredAlpha);
}

void PouringParticleControl::ResetAnimatorAsEnd() {
    if (!childAnimItem || !childAnimItem->ActiveInHierarchy() || !ChildAnimator) return;
    // Start is cleared before End is set, so this call does not leave the animator with both
    // conditions true.
    ChildAnimator->SetBool("Start", false);
    ChildAnimator->SetBool("End", true);
}

engine::Routine PouringParticleControl::ChildPour() {
    if (childAnimItem) childAnimItem->SetActive(true);
    co_await engine::Seconds(kChildPourSeconds);
    // Tested again because the child may have been destroyed during the wait.
    if (childAnimItem) childAnimItem->SetActive(false);
}

void PouringParticleControl::SetMainItemAlpha(float alpha) {
    // Replaces the whole colour, so a tint on the main item is lost. There is no null test here:
    // callers check mainItem first.
    mainItem->color = engine::Color{1, 1, 1, alpha};
}

}  // namespace kitchen
