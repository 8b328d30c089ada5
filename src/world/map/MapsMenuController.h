#pragma once
// Shows the world map only while it is the base menu.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class MenuScreen;
}  // namespace shell

namespace world {

// Follows the menu stack's base menu: its object shows exactly when that menu's name holds
// "MapsMenu".
class MapsMenuController : public engine::Component {
public:
    static void Describe(engine::Fields<MapsMenuController>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBaseMenuChange(shell::MenuScreen* baseMenu);
};

}  // namespace world
