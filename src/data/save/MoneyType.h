#pragma once
// Every currency and consumable of the game.

#include "engine/core/Fields.h"

namespace data {

// Each kind has a saved balance under its name and a saved end of unlimited use.
enum class MoneyType {
    Coin,
    Diamond,
    Ticket,
    BoostMoreCustomer,
    BoostSecondChance,
    BoostDoublePrice,
    BoostInstantCook,
    BoostBurnProof,
    Health,
};

}  // namespace data

ENGINE_ENUM(data::MoneyType, "Coin", "Diamond", "Ticket", "BoostMoreCustomer", "BoostSecondChance", "BoostDoublePrice",
            "BoostInstantCook", "BoostBurnProof", "Health");
