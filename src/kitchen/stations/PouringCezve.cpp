/*
 * Runs the pour of a pot over a plate, timed by the animator's state speed. Awake finds the plate,
 * its locations and the main item through the parent object, and OnEnable re-arms the component
 * for one pour. CheckAndPlayAnimCoroutine refreshes the target image and then starts FillRoutine,
 * which hides that image, shows the pouring object, waits for the animation and swaps the two
 * back. The particle calls stand apart from this routine, which does not call them.
 */
#include "PouringCezve.h"

#include "PlayConditions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/ItemFinder.h"
#include "kitchen/core/SpriteChangableItem.h"
#include "kitchen/plates/LocationHolderManager.h"
#include "kitchen/plates/PlateCell.h"
#include "shell/effects/AnimationSwitches.h"
#include "shell/sound/SoundManagerWwise.h"

namespace kitchen {

ENGINE_TYPE(PouringCezve);

void PouringCezve::Describe(engine::Fields<PouringCezve>& fields) {
    fields("draggedItemSprite", &PouringCezve::draggedItemSprite)("animatorImage", &PouringCezve::animatorImage);
    fields("triggerName", &PouringCezve::triggerName)("CanCallEvent", &PouringCezve::canCallEvent);
    fields.Call("CheckAndPlayAnimCoroutine", &PouringCezve::CheckAndPlayAnimCoroutine);
    fields.Call("FindAndChangeIntoImage", &PouringCezve::FindAndChangeIntoImage);
    fields.Call("StartAnimation", &PouringCezve::StartAnimation);
    fields.Call("PlayAnim", &PouringCezve::PlayAnim).Call("StopAnim", &PouringCezve::StopAnim);
}

void PouringCezve::Awake() {
    if (auto* parent = GetObject().Parent()) {
        plateCell = parent->FindInChildren<PlateCell>(true);
        locationManager = parent->FindInChildren<LocationHolderManager>(true);
        mainItem = DragAndDropItem::GetMainItem(parent);
    }
    itemToBeAnimated = GetObject().FindInChildren<shell::AnimatedObjectFinder>(true);
    anim = GetObject().Get<engine::Animator>();
    particleAnimator = GetObject().FindInChildren<engine::ParticleSystem>(true);
}

void PouringCezve::OnEnable() {
    // A reused object may still carry the end state of its last pour, so particles, the one-pour
    // flag and the pouring object are all put back here.
    StopAnim();
    canCallEvent = true;
    if (itemToBeAnimated) itemToBeAnimated->GetObject().SetActive(false);
}

engine::Image* PouringCezve::FindPouredImage() {
    foundItem = locationManager ? locationManager->GetObject().FindInChildren<ItemFinder>() : nullptr;
    // Overwritten even when nothing is found, so the image of an earlier item is not kept.
    itemAlphaToBeAnimated = foundItem ? foundItem->Image() : nullptr;
    return itemAlphaToBeAnimated.Get();
}

void PouringCezve::CheckAndPlayAnimCoroutine() {
    // FindPouredImage comes last because it also stores the image that FillRoutine fades; it is
    // not run for an item already on a customer.
    if (!mainItem || mainItem->IsOnCustomer() || !FindPouredImage()) return;
    StartRoutine(FillRoutine());
}

engine::Routine PouringCezve::FillRoutine() {
    // After a finished pour canCallEvent is false, and further calls end here until the next
    // OnEnable.
    if (!anim || !canCallEvent) co_return;
    if (itemToBeAnimated) itemToBeAnimated->GetObject().SetActive(true);
    // Zero alpha hides the item while its object stays active, so searches and other logic on it
    // go on.
    if (itemAlphaToBeAnimated) itemAlphaToBeAnimated->color = engine::Color{0, 0, 0, 0};
    FindAndChangeIntoImage();
    StartAnimation();
    const float speed = anim ? anim->GetCurrentStateInfo(0).speed : 1;
    // The wait is the inverse of the state's speed: 2 gives half a second, 0.5 gives two seconds.
    // A zero or negative speed waits one second instead of dividing by it.
    co_await engine::Seconds(speed > 0 ? 1 / speed : 1);
    canCallEvent = false;
    // The references are tested again because their objects may have gone during the wait.
    if (itemAlphaToBeAnimated) itemAlphaToBeAnimated->color = engine::Color{1, 1, 1, 1};
    if (itemToBeAnimated) itemToBeAnimated->GetObject().SetActive(false);
}

void PouringCezve::FindAndChangeIntoImage() {
    // The empty test must come before front(), which is undefined on an empty container.
    if (!locationManager || locationManager->GetLocationHolders().empty()) return;
    const auto& first = locationManager->GetLocationHolders().front();
    auto* poured = first ? first->GetObject().FindInChildren<SpriteChangableItem>() : nullptr;
    if (!poured) return;
    // Takes the sprite the item started with, not the one it shows at the moment.
    draggedItemSprite = poured->InitialSprite;
    if (animatorImage) animatorImage->SetSprite(draggedItemSprite.value);
}

void PouringCezve::StartAnimation() {
    if (anim) anim->SetBool(triggerName, true);
    PlayConditions::PostSound(shell::SoundManagerWwise::pour_coffee, GetObject());
}

void PouringCezve::PlayAnim() {
    if (particleAnimator) particleAnimator->Play();
}

void PouringCezve::StopAnim() {
    if (particleAnimator) particleAnimator->Stop();
}

}  // namespace kitchen
