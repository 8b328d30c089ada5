/*
 * Replaces the drop-down's options with numbered names at wake and selects the first at start,
 * once the list is filled; a count of 0 leaves it empty.
 */
#include "DropdownType.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"

namespace shell {

ENGINE_TYPE(DropdownType);

void DropdownType::Awake() {
    dropdown = GetObject().Get<engine::Dropdown>();
    if (!dropdown) return;
    dropdown->options.clear();
    for (int number = 1; number <= dropdownCount; ++number)
        dropdown->options.push_back(fmt::format("{}{:02}", dropdownName, number));
}

void DropdownType::Start() {
    if (dropdown) dropdown->SetValue(0);
}

}  // namespace shell
