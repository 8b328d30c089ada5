#pragma once
// A step that asks for a customer's tip to be taken.

#include "TutorialState.h"
#include "engine/core/Routine.h"

namespace tutorial {

// Nothing in the kitchen may be touched; once a tip shows, the hand points at it, and taking it
// ends the step and calls the next customer in.
class TipState : public TutorialState {
public:
    static constexpr float kSearchSeconds = 0.1f;

    TipState() = default;

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

private:
    // Runs on the level's tutorial until a tip shows.
    static engine::Routine PointAtTip(const TipState* step);
};

}  // namespace tutorial
