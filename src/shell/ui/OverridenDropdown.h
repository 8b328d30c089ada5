#pragma once
// A drop-down list whose open list draws on a sorting layer of its choosing.

#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/SortingLayers.h"

namespace shell {

// Opens its list as any drop-down does, then puts the list's canvas on `sortingLayerName`, so the
// open list of a menu draws on the menu layer, over the play and its effects.
class OverridenDropdown : public engine::Dropdown {
public:
    std::string sortingLayerName{engine::SortingLayers::kMenuLayer};

    static void Describe(engine::Fields<OverridenDropdown>& fields) {
        fields.Inherit<engine::Dropdown>();
        fields("sortingLayerName", &OverridenDropdown::sortingLayerName);
    }

protected:
    engine::Object& CreateDropdownList(const engine::TemplateName& listTemplate) override;
};

}  // namespace shell
