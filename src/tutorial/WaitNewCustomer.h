#pragma once
// The step that waits for the next customer to sit down.

#include <optional>

#include "TutorialState.h"

namespace tutorial {

// Nothing may be touched while the next customer walks in; the step ends when one is seated.
class WaitNewCustomer : public TutorialState {
public:
    WaitNewCustomer() = default;

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    std::optional<data::FoodTypeData> foodType;
    std::optional<kitchen::SlotType> slotType;
};

}  // namespace tutorial
