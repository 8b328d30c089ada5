#pragma once
// What the in-level tutorial asks of every kitchen object it switches on and off.

#include "data/tables/FoodTypeData.h"
#include "kitchen/SlotType.h"

namespace kitchen {

// A kitchen object that a tutorial step can allow or block. With `condition` true only the
// objects of the step's kind or slot type stay usable; the restore notice (Garbage_9, None,
// false) gives normal play back.
class ITutorialize {
public:
    virtual ~ITutorialize() = default;
    virtual void StartOrEndTutorial(data::FoodTypeData foodType, SlotType slotType, bool condition) = 0;
};

}  // namespace kitchen
