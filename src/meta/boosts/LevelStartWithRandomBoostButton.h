#pragma once
// The level details' button that starts the level with a boost picked by the roulette.

#include "shell/buttons/ButtonType.h"

namespace world {
class LevelDetails;
}  // namespace world

namespace meta {

class RandomBoostManager;

// A press clicks and hands over to the roulette of its level details.
class LevelStartWithRandomBoostButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<LevelStartWithRandomBoostButton>& fields);

    void OnButtonClick(const std::string& tag) override;

protected:
    void Awake() override;

private:
    engine::Ref<world::LevelDetails> levelDetails;
    engine::Ref<RandomBoostManager> randomBoostManager;
};

}  // namespace meta
