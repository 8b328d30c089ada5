#pragma once
// Opening a screen of the menu stack from a feature's own routine.

#include <string>

#include "engine/core/Routine.h"
#include "shell/menus/MenuSystem.h"

namespace meta {

// The stack drops a change asked for during another one's fade; the offers of the main menu ask
// for theirs as the menu opens, so each waits until the stack is free.
engine::Routine ShowWhenFree(engine::Ref<shell::MenuSystem> menus, std::string screenName, float fade);

}  // namespace meta
