#pragma once
// The button that quits the game: the only way it quits.

#include "ButtonType.h"

namespace shell {

class GameQuitButton : public ButtonType {
public:
    static void Describe(engine::Fields<GameQuitButton>& fields) { fields.Inherit<ButtonType>(); }

    void OnButtonClick(const std::string& tag) override;
};

}  // namespace shell
