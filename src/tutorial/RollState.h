#pragma once
// The step that asks for a wrap to be rolled with a swipe.

#include "TutorialState.h"

namespace tutorial {

// Only the wrap and its plate may be touched; the hand strokes across the plate until the wrap
// has been rolled.
class RollState : public TutorialState {
public:
    // The stroke runs this far (world units) up-left and down-right of the plate's centre.
    static constexpr float kStrokeReach = 0.5f;

    explicit RollState(data::FoodTypeData sourceType);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    data::FoodTypeData sourceType;
};

}  // namespace tutorial
