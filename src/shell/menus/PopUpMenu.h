#pragma once
// A screen that opens over the current one instead of replacing it.

#include "MenuScreen.h"

namespace shell {

// Its presence on a screen's object is what makes the menu stack treat the screen as a popup:
// kept on the popup history, shown without hiding the screen under it.
class PopUpMenu : public MenuScreen {
public:
    static void Describe(engine::Fields<PopUpMenu>& fields) { fields.Inherit<MenuScreen>(); }
};

}  // namespace shell
