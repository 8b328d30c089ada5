#pragma once
// The oven shovel: a burning station that slides its item into the oven while it cooks.

#include "BurnableItemCell.h"
#include "data/tables/FoodTypeData.h"

namespace kitchen {

// Slides its whole machine `amountToMoveXAxis` units in when cooking starts and out when the item
// is cooked, 0.4 second each way with a sound; emptying puts it home at once, stopping a slide.
// A cooked item is freed for taps once it is home, not while it is still sliding out of the oven.
class OvenShovelCell : public BurnableItemCell {
public:
    static constexpr float kSlideSeconds = 0.4f;

    int amountToMoveXAxis = 170;
    data::FoodType_Part1 acceptedTypeID = data::FoodType_Part1::BurnablePlate;

    static void Describe(engine::Fields<OvenShovelCell>& fields);

    void ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) override;
    void Flushed() override;
    void CellAnimationForPreparedItem(bool isStart) override;
    void UnlockItem(DragAndDropItem* draggedItem) override;
    void ResetToBaseTransform();
    bool IsSliding() const { return static_cast<bool>(slide); }

protected:
    void Awake() override;

private:
    void SlideTo(glm::vec2 from, glm::vec2 to, CellAnimState done);

    void SlideEnded(CellAnimState done);

    glm::vec2 initialPos{0};
    engine::RoutineHandle slide;
    // The cooked item waiting for the shovel to be home before it is freed.
    engine::Ref<DragAndDropItem> unlockWhenHome;
};

}  // namespace kitchen
