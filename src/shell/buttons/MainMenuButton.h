#pragma once
// The in-level button that leaves the level for the main menu.

#include "ButtonType.h"

namespace shell {

// Leaving early costs one unit of energy, so it asks first; a player with no energy to lose, or
// with unlimited energy, leaves at once.
class MainMenuButton : public ButtonType {
public:
    static constexpr const char* kLeavePopUp = "IfYouLeavePopUp";
    static constexpr const char* kEnergyReason = "Left_Game";

    static void Describe(engine::Fields<MainMenuButton>& fields) { fields.Inherit<ButtonType>(); }

    void OnButtonClick(const std::string& tag) override;
};

}  // namespace shell
