#pragma once
// The in-level button that pauses the game and opens the pause menu.

#include "ButtonType.h"

namespace shell {

class MenuSystem;

// Makes no click sound of its own: the pause menu's opening sounds instead.
class PauseButton : public ButtonType {
public:
    static constexpr const char* kPauseMenu = "PauseMenu";

    static void Describe(engine::Fields<PauseButton>& fields) { fields.Inherit<ButtonType>(); }

    void OnButtonClick(const std::string& tag) override;

protected:
    void Awake() override;

private:
    engine::Ref<MenuSystem> menuSystem;
};

}  // namespace shell
