#pragma once
// A wrap: a plate whose dish is rolled by a swipe before it can be served.

#include <vector>

#include <glm/vec2.hpp>

#include "PlateCell.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/ui/PointerHandlers.h"

namespace shell {
class SoundEffectHolder;
}

namespace kitchen {

class PreparedItem;

// Fillings are sent onto the bread; once the special location holds one, a swipe across the wrap
// plays the roll frame by frame, marks the contents prepared and frees the wrap's item to be
// served. A served wrap matches an order only when rolled.
class RollablePlateCell : public PlateCell, public engine::PointerDownHandler, public engine::DragHandler {
public:
    static void Describe(engine::Fields<RollablePlateCell>& fields);

    bool PlaceTheItem(DragAndDropItem* draggedItem, bool isDragged) override;
    engine::Routine RunAnimationAndArrangePlacement(engine::Ref<DragAndDropItem> draggedItem,
                                                    engine::Ref<LocationHolder> locHolder) override;
    void ChangeTheSpriteOfTheItem(DragAndDropItem* draggedItem) override;
    bool Equals(const DragAndDropItem* other) override;
    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;

    bool CanBeSwiped(const engine::PointerEvent& eventData) const;
    void Roll();
    void ChangeRollFrames(DragAndDropItem* dragAndDropItem);
    void OnAnimationCompleted();
    // The seat shows an order copy of a wrap rolled.
    void SetOnCustomer();
    void SetCustomerRolledOrderImages();
    bool Rolled() const { return rolled; }

    float frameRate = 12;
    std::vector<engine::SpriteName> rollFrames;
    bool rolled = false;
    glm::vec2 swipeBeginPosition{0};
    engine::SceneEvent OnRolled;
    int SpecLocIndex = 0;

protected:
    void Awake() override;
    void OnEnable() override;

    engine::Routine AnimateRoll();

    engine::Ref<PreparedItem> plateItem;
    engine::Ref<DragAndDropItem> placedItem;
    engine::Ref<shell::SoundEffectHolder> soundEffectHolder;
    engine::Ref<engine::AudioEmitter> rollSound;

private:
    bool SpecialLocationBlocksSwipe() const;
};

}  // namespace kitchen
