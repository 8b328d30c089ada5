#pragma once
// The pause menu's button that lets the level run on.

#include "ButtonType.h"

namespace shell {

class ResumeButton : public ButtonType {
public:
    static void Describe(engine::Fields<ResumeButton>& fields) { fields.Inherit<ButtonType>(); }

    void OnButtonClick(const std::string& tag) override;
};

}  // namespace shell
