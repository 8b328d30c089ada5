#pragma once
// The level-end screen's button that leaves for the level list, to pick the next level.

#include "ButtonType.h"

namespace shell {

class GoToNextLevelButton : public ButtonType {
public:
    static void Describe(engine::Fields<GoToNextLevelButton>& fields) { fields.Inherit<ButtonType>(); }

    void OnButtonClick(const std::string& tag) override;
};

}  // namespace shell
