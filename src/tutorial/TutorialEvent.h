#pragma once
// The facts that stations, seats and the tutor report to the in-level tutorial.

#include "engine/core/Fields.h"

namespace tutorial {

enum class TutorialEvent {
    ItemDropped,
    ItemUnlocked,
    ItemBurned,
    DroppedToCustomer,
    TipTaken,
    DroppedToGarbage,
    ContinueClick,
    CellTapped,
    Swiped,
    NewCustomerEntered,
};

}  // namespace tutorial

ENGINE_ENUM(tutorial::TutorialEvent, "ItemDropped", "ItemUnlocked", "ItemBurned", "DroppedToCustomer", "TipTaken",
            "DroppedToGarbage", "ContinueClick", "CellTapped", "Swiped", "NewCustomerEntered");
