#pragma once
// One instruction of an in-level tutorial chain.

#include <memory>

#include "TutorialEvent.h"
#include "data/tables/FoodTypeData.h"
#include "kitchen/SlotType.h"

namespace engine {
class Object;
}

namespace tutorial {

// A step decides which kitchen objects may be touched while it runs, shows its instruction, and
// judges each reported fact to say whether it is done. Steps of a chain are linked both ways; a
// step owns the steps after it, and whoever runs a chain keeps its first step.
class TutorialState : public std::enable_shared_from_this<TutorialState> {
public:
    virtual ~TutorialState() = default;

    // Shows and arms the step. Source and destination are those of the report that ended the
    // previous step, or none for the first step of a chain.
    virtual void StartState(engine::Object* source, engine::Object* destination) = 0;
    // True when the report completes the step. Changes nothing.
    virtual bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) = 0;
    // Lets only the objects of one kind or one slot type be touched.
    virtual void ChangeRaycast(data::FoodTypeData foodType, kitchen::SlotType slotType, bool condition);

    // The last step reached by following NextState.
    TutorialState* GetLast();
    // The nearest earlier step of kind T, or none.
    template <class T>
    T* GetPrevious() const {
        for (TutorialState* at = PreviousState; at; at = at->PreviousState)
            if (auto* found = dynamic_cast<T*>(at)) return found;
        return nullptr;
    }

    std::shared_ptr<TutorialState> NextState;
    TutorialState* PreviousState = nullptr;
};

}  // namespace tutorial
