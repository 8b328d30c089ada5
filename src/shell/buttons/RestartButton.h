#pragma once
// The button that plays the level again.

#include "ButtonType.h"

namespace shell {

// A restart costs one unit of energy, so it asks first; unlimited energy restarts at once, and a
// player without energy is sent to the energy popup instead.
class RestartButton : public ButtonType {
public:
    static constexpr const char* kLeavePopUp = "IfYouLeavePopUp";
    static constexpr const char* kNotEnoughEnergyPopUp = "NotEnoughEnergyPopUp";
    static constexpr const char* kEnergyReason = "Restart_Game";

    static void Describe(engine::Fields<RestartButton>& fields) { fields.Inherit<ButtonType>(); }

    void OnButtonClick(const std::string& tag) override;
};

}  // namespace shell
