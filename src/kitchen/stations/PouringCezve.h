#pragma once
// A pot pouring over a plate: the plate's marked item turns from invisible to visible at the end.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
}  // namespace engine

namespace shell {
class AnimatedObjectFinder;
}

namespace kitchen {

class DragAndDropItem;
class ItemFinder;
class LocationHolderManager;
class PlateCell;

// Plays once per enabling, when the scene's wiring asks: the pouring object shows with the sprite
// of what lies in the plate's first location, the animator's `triggerName` bool starts the pour,
// and after one round of the state the poured item becomes visible.
class PouringCezve : public engine::Component {
public:
    static void Describe(engine::Fields<PouringCezve>& fields);

    void CheckAndPlayAnimCoroutine();
    void FindAndChangeIntoImage();
    void StartAnimation();
    void PlayAnim();
    void StopAnim();
    bool CanCallEvent() const { return canCallEvent; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine FillRoutine();
    // The poured item's image, looked up afresh: a pooled plate may hold another item by now.
    engine::Image* FindPouredImage();

    engine::Ref<PlateCell> plateCell;
    engine::Ref<LocationHolderManager> locationManager;
    engine::SpriteName draggedItemSprite;
    engine::Ref<shell::AnimatedObjectFinder> itemToBeAnimated;
    engine::Ref<ItemFinder> foundItem;
    bool canCallEvent = true;
    engine::Ref<DragAndDropItem> mainItem;
    engine::Ref<engine::ParticleSystem> particleAnimator;
    engine::Ref<engine::Image> animatorImage;
    engine::Ref<engine::Animator> anim;
    std::string triggerName = "canPour";
    engine::Ref<engine::Image> itemAlphaToBeAnimated;
};

}  // namespace kitchen
