#pragma once
// Labels a list of buttons with the maps of the world map's islands.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class ButtonType;
}  // namespace shell

namespace world {

// With `setButtonsOnAwake`, entry i of `buttonTypeArray` gets id i, the name "Map" and the two
// digits of the i-th island's map, and the text i + 1.
class MapButtonManager : public engine::Component {
public:
    bool setButtonsOnAwake = false;
    std::vector<engine::Ref<shell::ButtonType>> buttonTypeArray;
    std::string typeName;
    int LastButtonLocation = 0;

    static void Describe(engine::Fields<MapButtonManager>& fields);

protected:
    void Awake() override;
};

}  // namespace world
