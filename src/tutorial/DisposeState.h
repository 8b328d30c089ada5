#pragma once
// The step of the bin's side chain: throw the burnt item away.

#include "TutorialState.h"

namespace tutorial {

// Points at the burnt item it is given and ends once a burnt item lands in the bin. Nothing is
// blocked, and here alone a quick second tap throws an item away.
class DisposeState : public TutorialState {
public:
    explicit DisposeState(data::FoodTypeData foodType);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    // Always no kind: any burnt item will do.
    data::FoodTypeData foodType;
};

}  // namespace tutorial
