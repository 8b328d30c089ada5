#pragma once
// The popup that says a level needs energy and shows the time to the next unit.

#include "shell/menus/PopUpMenu.h"

namespace shell {
class CountDownTimer;
}  // namespace shell

namespace meta {

// Each showing arms its own countdown to the energy service's take date; when it ends while the
// popup is open, it too takes one unit.
class NotEnoughEnergyPopUp : public shell::PopUpMenu {
public:
    static void Describe(engine::Fields<NotEnoughEnergyPopUp>& fields) { fields.Inherit<shell::PopUpMenu>(); }

    void Show(float fade, shell::TransitionDirection direction, Callback callback) override;

protected:
    void Awake() override;

private:
    engine::Ref<shell::CountDownTimer> energyTimer;
};

}  // namespace meta
