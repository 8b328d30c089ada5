#pragma once
// Puts the game into its main-menu state whenever the main menu scene starts.

#include "engine/core/Object.h"

namespace shell {

// Runs the clock at normal speed, starts the menu music and tells the game-state holder that the
// player is in the menus.
class MainMenuController : public engine::Component {
public:
    static void Describe(engine::Fields<MainMenuController>&) {}

protected:
    void Start() override;

private:
    static void PlayMenuMusic();
};

}  // namespace shell
