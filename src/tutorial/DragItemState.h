#pragma once
// A step that asks for an item to be moved onto a station or to a customer by a drag.

#include "TutorialState.h"

namespace tutorial {

// Only the item's kind and the stations of the destination's slot type may be touched; the hand
// slides from the item to where it must go.
class DragItemState : public TutorialState {
public:
    DragItemState(data::FoodTypeData source, kitchen::SlotType destination);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;
    // The item to move: the one the previous step handed over when it is of the kind, else the
    // first allowed item of the kind that no customer holds.
    virtual engine::Object* GetSourceObj(engine::Object* previousSource);

    data::FoodTypeData sourceFoodType;
    kitchen::SlotType destinationSlotType;

private:
    engine::Object* GetDestinationObj(engine::Object* sourceObj, engine::Object* previousDestination) const;
};

}  // namespace tutorial
