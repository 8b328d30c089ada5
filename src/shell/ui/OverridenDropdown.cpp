/*
 * Lets the base class build the open list, then moves that list's canvas, if it has one, to the
 * chosen layer.
 */
#include "OverridenDropdown.h"

#include "engine/ui/Canvas.h"

namespace shell {

ENGINE_TYPE(OverridenDropdown);

engine::Object& OverridenDropdown::CreateDropdownList(const engine::TemplateName& listTemplate) {
    engine::Object& made = Dropdown::CreateDropdownList(listTemplate);
    if (auto* canvas = made.Get<engine::Canvas>()) canvas->sortingLayerName = sortingLayerName;
    return made;
}

}  // namespace shell
