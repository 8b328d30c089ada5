#pragma once
// The talking steps: the welcome that opens a chain and the talks that wait for a tap anywhere.

#include <string>
#include <vector>

#include "TutorialState.h"

namespace tutorial {

// Opens a chain: the game stands still while the tutor greets the player, and the pointer shows
// the continue button.
class WelcomeState : public TutorialState {
public:
    explicit WelcomeState(std::string i2key);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    data::FoodTypeData mainFoodType;
    std::vector<data::FoodTypeData> sideFoodTypes;
    std::string i2key;
};

// The tutor talks and waits for a tap anywhere, without stopping the game: about a dish and what
// goes with it, or, with no kind, the closing words of a chain.
class TapContinueState : public TutorialState {
public:
    TapContinueState();
    explicit TapContinueState(data::FoodTypeData foodType);
    TapContinueState(data::FoodTypeData mainFoodType, std::vector<data::FoodTypeData> sideFoodTypes);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;
    std::string GetTutorText() const;

    data::FoodTypeData mainFoodType;
    std::vector<data::FoodTypeData> sideFoodTypes;
};

}  // namespace tutorial
