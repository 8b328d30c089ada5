/*
 * Forwards a press of this button to the random-boost manager found under the same level details.
 */
#include "LevelStartWithRandomBoostButton.h"

#include "RandomBoostManager.h"
#include "engine/core/Object.h"
#include "world/levels/LevelDetails.h"

namespace meta {

ENGINE_TYPE(LevelStartWithRandomBoostButton);

void LevelStartWithRandomBoostButton::Describe(engine::Fields<LevelStartWithRandomBoostButton>& fields) {
    fields.Inherit<shell::ButtonType>();
}

void LevelStartWithRandomBoostButton::Awake() {
    ButtonType::Awake();
    levelDetails = GetObject().FindInParents<world::LevelDetails>();
    // Searched from the level details down, since the roulette need not be above or below this
    // button. Without one, a press does only what ButtonType does.
    if (levelDetails) randomBoostManager = levelDetails->GetObject().FindInChildren<RandomBoostManager>(true);
}

void LevelStartWithRandomBoostButton::OnButtonClick(const std::string& tag) {
    ButtonType::OnButtonClick(tag);
    if (randomBoostManager) randomBoostManager->WatchAdAndStartTheLevelWithRandomBoost();
}

}  // namespace meta
