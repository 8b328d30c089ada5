#include "TutorialState.h"

#include "GameTutorialManager.h"

namespace tutorial {

void TutorialState::ChangeRaycast(data::FoodTypeData foodType, kitchen::SlotType slotType, bool condition) {
    GameTutorialManager::ChangeRaycastAll(foodType, slotType, condition);
}

TutorialState* TutorialState::GetLast() {
    TutorialState* last = this;
    while (last->NextState) last = last->NextState.get();
    return last;
}

}  // namespace tutorial
