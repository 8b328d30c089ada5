#pragma once
// A food item that a station prepares: a raw look, a prepared look and a prepared look in hand.

#include <vector>

#include "engine/audio/AudioEmitter.h"
#include "engine/core/SceneEvent.h"
#include "kitchen/core/DragAndDropCell.h"  // before the item, whose inline setters need it
#include "kitchen/core/SpriteChangableItem.h"

namespace kitchen {

class CookingSpriteAnimator;
class PreparedItemCell;

// Cooks on a station: locked and sizzling while the countdown runs, then prepared (its own look,
// tappable again). In order matching it equals only items in the same prepared state, and no
// station cooks it a second time.
class PreparedItem : public SpriteChangableItem {
public:
    engine::SceneEvent OnItemPreparation;
    engine::SceneEvent OnItemAfterPreparation;
    engine::SpriteName beforePreparedSprite;
    engine::SpriteName preparedSprite;
    engine::SpriteName preparedInHandSprite;
    std::vector<engine::SpriteName> additionalBeforePreparedSprites;
    std::vector<engine::SpriteName> additionalPreparedSprites;
    std::vector<engine::SpriteName> additionalPreparedInHandSprites;
    bool isPrepared = false;

    static void Describe(engine::Fields<PreparedItem>& fields);

    // Not prepared yet and not burnt to garbage.
    virtual bool CheckPreparationAvailability() const;
    virtual void PlayPreparationSound();
    virtual void KillTheSounds();
    void StopTheSounds() { StopTheSounds(0); }
    virtual void StopTheSounds(int transitionDuration);
    // Raw look, no taps, the cooking loop and the station's start animation.
    virtual void BeforePreparationJobs();
    // Prepared look, taps on, sounds off and the station's end animation.
    virtual void SetItemAsPrepared();

    void InPreparationEventInvoke() { OnItemPreparation.Invoke(); }
    const engine::Ref<engine::AudioEmitter>& GetAfterPreparationPlacedSound() const {
        return afterPreparationPlacedSound;
    }
    CookingSpriteAnimator* GetCookingSpriteAnimator() const { return cookingSpriteAnimator.Get(); }

    void ResetVariables() override;
    void MakeRaycast(bool condition) override;
    void OnPlaceItemSound() override;
    void CreatedInCustomerOrderJobs(bool onlyMainParent) override;
    void BeginDragJob(const engine::PointerEvent& eventData) override;
    void CloneTheDraggedItem() override;
    bool Equals(const DragAndDropItem* other) const override;
    void ChangeSpriteOnEndDrag(bool isDropped) override;
    bool SetSpriteIndex(int index) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The station holding this item, if it lies in one.
    PreparedItemCell* Station() const;
    void StopCookingAnimation();
    void OnGamePause() { StopTheSounds(); }

    engine::Ref<engine::Object> animationHolder;
    bool prepareLock = false;
    engine::Ref<engine::AudioEmitter> preperationSound;
    engine::Ref<engine::AudioEmitter> afterPreparationPlacedSound;
    bool soundKilled = false;
    engine::Ref<CookingSpriteAnimator> cookingSpriteAnimator;

private:
    engine::SpriteName initialBeforePreparedSprite;
    engine::SpriteName initialPreparedSprite;
    engine::SpriteName initialPreparedInHandSprite;
};

// A prepared item that stays fully transparent until it is prepared, such as a poured drink.
class InvisiblePreparedItem : public PreparedItem {
public:
    static void Describe(engine::Fields<InvisiblePreparedItem>& fields);

    void SetItemAsPrepared() override;

protected:
    void OnEnable() override;
};

}  // namespace kitchen
