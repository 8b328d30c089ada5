#pragma once
// The popup that asks before a restart or an early leave spends energy.

#include <functional>

#include "shell/menus/PopUpMenu.h"

namespace engine {
class Button;
}  // namespace engine

namespace level {

// One popup shared by the restart and the leave buttons: each loads the accept button with its
// own action before showing it, and the last one loaded is the one that runs.
class IfYouLeavePopUp : public shell::PopUpMenu {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Fields<IfYouLeavePopUp>& fields);

    // Accepting closes the popup, then runs the action.
    void AddActionToAcceptButton(Action acceptAction);

private:
    engine::Ref<engine::Button> AcceptButton;
};

}  // namespace level
