#pragma once
// A step that asks for taps on a cutting board until its item is cut.

#include "TutorialState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kitchen {
class TapBoardCell;
}

namespace tutorial {

// Only the boards may be touched; the hand points at one and the tutor counts down the taps it
// still needs.
class TapBoardState : public TutorialState {
public:
    static constexpr float kCountSeconds = 0.1f;

    TapBoardState() = default;

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    // The count runs on the level's tutorial, so it ends with the level.
    engine::RoutineHandle textUpdateRoutine;

private:
    static engine::Routine CountTaps(engine::Ref<kitchen::TapBoardCell> board);
};

}  // namespace tutorial
