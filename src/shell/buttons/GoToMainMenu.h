#pragma once
// A button that returns to the base menu and closes what was over it.

#include "ButtonType.h"

namespace shell {

// Shows the base menu of the menu stack above it, then goes back once.
class GoToMainMenu : public ButtonType {
public:
    // Set in scenes; the button does not use it.
    float additionalTime = 0;

    static void Describe(engine::Fields<GoToMainMenu>& fields) {
        fields.Inherit<ButtonType>();
        fields("additionalTime", &GoToMainMenu::additionalTime);
    }

    void OnButtonClick(const std::string& tag) override;
};

}  // namespace shell
