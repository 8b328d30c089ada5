#pragma once
// The coarse state of the game that the back key and a few menu features go by.

#include "engine/core/Fields.h"

namespace level {

enum class GameState { InGame, Paused, InMainMenu, GameIsFinished, LevelPopUpMenu };

}  // namespace level

ENGINE_ENUM(level::GameState, "InGame", "Paused", "InMainMenu", "GameIsFinished", "LevelPopUpMenu");
