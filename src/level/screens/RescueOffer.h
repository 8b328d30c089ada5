#pragma once
// What the two rescue offers share: one choice per showing, and the back key as their close button.

#include "data/save/MoneyType.h"
#include "shell/menus/MenuScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace level {

// The base of the offers that open when a level is about to be lost. Each showing takes one
// choice: the first accepted press locks every button, so a second tap during the fade-out pays or
// grants nothing more. The back key, while the offer is on top, declines it as its close button
// does, so the level always ends or goes on.
class RescueOffer : public shell::MenuScreen {
public:
    static constexpr int kDefaultDiamondCost = 100;
    static constexpr const char* kNoDiamondWarning = "NoDiamondPopupMenu";
    static constexpr const char* kSpendCategory = "Continue_WithBoost";

    static void Describe(engine::Fields<RescueOffer>& fields);

    void ButtonActivation(bool condition);
    // Declines the offer: time runs again and the level ends.
    void EndTheGame();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Takes the one choice of this showing; false when it has already been taken.
    bool TakeChoice();
    bool IsChoiceTaken() const { return choiceTaken; }
    // Shows the boost button or the diamond button by the balance, and wires the three buttons.
    void ArrangeButtons(int boostBalance);
    // Takes the diamond price, or warns that diamonds are short and takes nothing.
    bool PayDiamonds(const char* analyticsItem);
    void SpendBoost(data::MoneyType boost);
    virtual void ResumeTheGame() = 0;
    virtual void ResumeTheGameWithDiamond() = 0;

    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Text> requiredDiamondText;
    int diamondCost = kDefaultDiamondCost;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> continueWithDiamondButton;
    engine::Ref<engine::Button> closeButton;

private:
    void OnBackKey();

    bool choiceTaken = false;
    int backListener = 0;
};

}  // namespace level
