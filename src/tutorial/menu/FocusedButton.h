#pragma once
// One button of the menu tutorial: where it stands in its menu's order and what the tutor says
// while it is in focus.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace tutorial {

// Sits on a button or a toggle below the FocusMaskManager. A button shared by several menus
// carries one of these per menu, each with its menu's name preset. A press on the button in its
// turn moves its menu's tutorial on by one; a press out of turn changes nothing, however many
// times the button was enabled.
class FocusedButton : public engine::Component {
public:
    static constexpr float kMoveToNextDelay = 0.01f;
    // The menu tutorial's tutor, which a press puts away until the next focus. (Not the level's,
    // which would then stay hidden through the next level started from the menu.)
    static constexpr const char* kTutorPath = "MenuCanvas/FocusMask/TutorialPanel";

    static void Describe(engine::Fields<FocusedButton>& fields);

    // The preset menu name, else the name of the nearest enclosing screen, else the scene's.
    const std::string& GetMenuName();
    // Listens to the button's press while its menu's tutorial runs and this button's turn is yet
    // to come.
    void AddTutorialFunctionToFocusedButton();
    void FocusMaskMoveToNext();

    bool IsActivated() const { return isActivated; }
    void SetIsActivated(bool activated) { isActivated = activated; }
    const std::string& GetMenuTutorialLocalizedString() const { return menuTutorialLocalizedString.value; }

    int OrderNumber = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FindMenuName();
    void OnPressed();
    void OnToggled(bool value);

    std::string menuName;
    bool isActivated = false;
    engine::Ref<engine::Object> tutor;
    engine::TermName menuTutorialLocalizedString;
    bool listening = false;
};

}  // namespace tutorial
