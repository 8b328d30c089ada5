#pragma once
// A food item that changes its look when picked, sent, served and rolled.

#include <vector>

#include "DragAndDropItem.h"

namespace kitchen {

// An item with looks for the hand, for serving and for a rolled wrap. A send that finds a place
// shows the serve look; a failed one restores the look from before the pick.
class SpriteChangableItem : public DragAndDropItem {
public:
    static void Describe(engine::Fields<SpriteChangableItem>& fields);

    void CreatedInCustomerOrderJobs(bool onlyMainParent) override;
    void BeginDragJob(const engine::PointerEvent& eventData) override;
    void EndDragJob() override;
    void CloneTheDraggedItem() override;
    virtual void ChangeSpriteOnEndDrag(bool isDropped);
    // Chooses one of the alternative serve looks; false for an index outside them.
    virtual bool SetSpriteIndex(int index);

    void ChangeImage(const engine::SpriteName& sprite);
    int SpriteIndex() const { return spriteIndex; }

    engine::SpriteName InitialSprite;
    engine::SpriteName InitialInHandSprite;
    engine::SpriteName InitialReadyToServeSprite;
    engine::SpriteName inHandSprite;
    engine::SpriteName readyToServeSprite;
    engine::SpriteName rolledSprite;
    std::vector<engine::SpriteName> additionalServeSprites;
    std::vector<engine::SpriteName> additionalRollFrames;
    engine::SpriteName beforeDragSprite;
    int spriteIndex = 0;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace kitchen
