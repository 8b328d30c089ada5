#pragma once
// A drop-down list that numbers its own options.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
}

namespace shell {

// Fills the list on its object with `dropdownCount` options named after `dropdownName` and a
// two-digit number from 01 (Map01, Map02, ...), and picks the first when the scene starts.
class DropdownType : public engine::Component {
public:
    int dropdownCount = 0;
    std::string dropdownName;

    static void Describe(engine::Fields<DropdownType>& fields) {
        fields("dropdownCount", &DropdownType::dropdownCount)("dropdownName", &DropdownType::dropdownName);
    }

    engine::Dropdown* Dropdown() const { return dropdown.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Dropdown> dropdown;
};

}  // namespace shell
