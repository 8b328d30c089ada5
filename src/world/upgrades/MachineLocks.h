#pragma once
// The locked and working looks of a kitchen machine, told apart by name.

#include <string_view>

#include "engine/core/Object.h"

namespace world {

// Shows the children whose names hold "Lock" and hides the others when locked; the reverse when not.
inline void SetMachineLocked(engine::Object& machine, bool locked) {
    for (size_t i = 0; i < machine.ChildCount(); ++i) {
        engine::Object& child = machine.Child(i);
        const bool lockLook = child.Name().find("Lock") != std::string_view::npos;
        child.SetActive(lockLook == locked);
    }
}

}  // namespace world
