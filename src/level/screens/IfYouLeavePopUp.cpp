/*
 * Rebinds one accept button to the action the caller supplies, so that a click first backs out of
 * the popup and then runs it.
 */
#include "IfYouLeavePopUp.h"

#include "engine/ui/Button.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"

namespace level {

ENGINE_TYPE(IfYouLeavePopUp);

void IfYouLeavePopUp::Describe(engine::Fields<IfYouLeavePopUp>& fields) {
    fields.Inherit<shell::PopUpMenu>();
    fields("AcceptButton", &IfYouLeavePopUp::AcceptButton);
}

void IfYouLeavePopUp::AddActionToAcceptButton(Action acceptAction) {
    if (!AcceptButton) return;
    // Without this, an action loaded earlier would run alongside the new one.
    AcceptButton->onClick.RemoveAllListeners();
    AcceptButton->onClick.AddListener(
        [acceptAction = std::move(acceptAction)] {
            // Resolved at click time; with no controller or menu system the action still runs.
            auto* controller = GamePlayController::Instance.Get();
            shell::MenuSystem* menus = controller ? controller->MenuSystem() : nullptr;
            if (menus) menus->GoBack(0);
            if (acceptAction) acceptAction();
        },
        LifeFlag());
}

}  // namespace level
