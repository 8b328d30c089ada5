/*
 * Sets its object active or inactive once, in Start; changing the developer option later has no
 * effect here.
 */
#include "LevelListArrows.h"

#include "engine/core/Object.h"
#include "shell/developer/Cheater.h"

namespace world {

ENGINE_TYPE(LevelListArrows);

void LevelListArrows::Start() {
    using shell::Cheater;
    const bool wanted =
        Cheater::IsActive && Cheater::Instance && Cheater::Instance->CheaterOptions.EnableLevelListArrows;
    GetObject().SetActive(wanted);
}

}  // namespace world
