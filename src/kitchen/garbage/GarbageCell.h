#pragma once
// The garbage bin: takes any item, flies it in, and costs the level half its price.

#include "kitchen/core/DragAndDropCell.h"

namespace kitchen {

class TrashTextAnim;

// The bin of a level canvas. It registers with the level when the scene starts it, so that a
// double tap anywhere can throw an item here. A throw opens the lid with a sound, shows the coins
// lost and, on a level that forbids throwing away, stops the game and reports the failed goal.
class GarbageCell : public DragAndDropCell {
public:
    static constexpr float kLidOpenSeconds = 0.5f;
    static constexpr float kFlightSeconds = 0.55f;
    static constexpr float kShrinkSeconds = 0.5f;

    static void Describe(engine::Fields<GarbageCell>& fields);

    bool PlaceItemForCells(DragAndDropItem* draggedItem) override;
    void OnPointerEnterScaleJobs() override;
    void OnPointerExitJobs() override;
    // Lowers the level's earnings by half the item's price, rounded up; returns that penalty.
    int GivePunishmentForThrowingGarbage(DragAndDropItem& draggedItem);
    void StopTheSounds();
    bool IsLidOpen() const;

protected:
    void Awake() override;
    void Start() override;

    engine::Routine GarbageAnimation();

    engine::Ref<engine::Object> garbageOpenObject;
    engine::Ref<TrashTextAnim> trashTextAnim;

private:
    void FlyIntoTheBin(DragAndDropItem& item);
};

}  // namespace kitchen
