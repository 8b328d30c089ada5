#pragma once
// The stages of the daily level rush, saved by name.

#include "engine/core/Fields.h"

namespace data {

// Saved under "RushState" by the value's name.
enum class LevelRushState { NotInitialized, ReadyToStart, InProgress, CompletedSuccessfully, Failed, NoRushForToday };

}  // namespace data

ENGINE_ENUM(data::LevelRushState, "NotInitialized", "ReadyToStart", "InProgress", "CompletedSuccessfully", "Failed",
            "NoRushForToday");
