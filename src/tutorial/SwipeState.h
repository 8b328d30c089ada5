#pragma once
// A step that asks for a swipe in one direction over a station or an item.

#include <array>
#include <optional>

#include "TutorialState.h"

namespace tutorial {

// Only the swiped kind (and station) may be touched; the hand strokes through the target in the
// asked direction until a swipe is reported there.
class SwipeState : public TutorialState {
public:
    enum class Direction { UP, DOWN, LEFT, RIGHT };
    static constexpr std::array<const char*, 4> DIRECTION_LANG_KEY = {"Direction_Up", "Direction_Down",
                                                                      "Direction_Left", "Direction_Right"};
    // Half the stroke's length, in world units.
    static constexpr float kStrokeReach = 0.5f;

    SwipeState(Direction direction, data::FoodTypeData foodType);
    SwipeState(Direction direction, data::FoodTypeData foodType, kitchen::SlotType slotType);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    Direction direction;
    std::optional<data::FoodTypeData> foodType;
    std::optional<kitchen::SlotType> slotType;
};

}  // namespace tutorial
