#pragma once
// The stages of the daily level rush, saved by name.

#include "engine/core/Fields.h"

namespace data {

enum class LevelRushState { NotInitialized, ReadyToStart, InProgress, CompletedSuccessfully, Failed, NoRushForToday };

}  // namespace data

ENGINE_ENUM(data::LevelRushState, "NotInitialized", "ReadyToStart", "InProgress", "CompletedSuccessfully", "Failed",
            "NoRushForToday");
