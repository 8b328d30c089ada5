#pragma once
// The button that ends the level now and opens its end screen.

#include "ButtonType.h"

namespace shell {

class MenuSystem;

// Ends the level straight to its end screen: a level-up of this play is not shown first.
class EndGameButton : public ButtonType {
public:
    static void Describe(engine::Fields<EndGameButton>& fields) { fields.Inherit<ButtonType>(); }

    void OnButtonClick(const std::string& tag) override;

protected:
    void Start() override;

private:
    engine::Ref<MenuSystem> menuSystem;
};

}  // namespace shell
