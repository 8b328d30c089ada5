#pragma once
// The kinds of kitchen slot; a kind's name keys the slot's level in a map's upgrade record.

#include "engine/core/Fields.h"

namespace kitchen {

enum class SlotType {
    None,
    DrinkMachine,
    Cooker_0,
    PlateSlot,
    IngredientSlot,
    FoodDeck,
    Fryer,
    Cooker_1,
    Heater,
    PlateSlot_1,
    TapBoard_0,
    Garbage,
    Customer,
    Plate,
    OneTapCell,
    PlateSlot_2,
    PlateSlot_0,
    Fryer_1,
    Plate_1,
    Plate_2,
    Fryer_0,
    Fryer_2,
};

}  // namespace kitchen

ENGINE_ENUM(kitchen::SlotType, "None", "DrinkMachine", "Cooker_0", "PlateSlot", "IngredientSlot", "FoodDeck", "Fryer",
            "Cooker_1", "Heater", "PlateSlot_1", "TapBoard_0", "Garbage", "Customer", "Plate", "OneTapCell",
            "PlateSlot_2", "PlateSlot_0", "Fryer_1", "Plate_1", "Plate_2", "Fryer_0", "Fryer_2");
