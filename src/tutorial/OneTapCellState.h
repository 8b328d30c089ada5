#pragma once
// The tapping steps: take something out of its dispenser or send it on, and serve a dish.

#include "TutorialState.h"

namespace tutorial {

// Asks for one tap on an item of a kind, or on its dispenser while none exists. Only that kind,
// its dispensers and the dispensers' cells may be touched.
class OneTapCellState : public TutorialState {
public:
    explicit OneTapCellState(data::FoodTypeData foodType);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    data::FoodTypeData foodType;
};

// Asks for the finished dish to be tapped, which sends it to the customer who waits for it.
class OneTapToCustomerState : public TutorialState {
public:
    explicit OneTapToCustomerState(data::FoodTypeData foodType);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    data::FoodTypeData foodType;
};

}  // namespace tutorial
