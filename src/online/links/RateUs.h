#pragma once
// The invitation to rate the game: a blinking button in the top bar and the popup it opens.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "shell/buttons/ButtonType.h"
#include "shell/menus/PopUpMenu.h"

namespace shell {
class MenuSystem;
}

namespace online {

// Blinks every two seconds until the player has once gone from the popup to the store page;
// from then on it stays hidden. Its press opens the popup through the scene's wiring.
class RateUsButton : public shell::ButtonType {
public:
    static constexpr float kBlinkScale = 1.1f;
    static constexpr float kBlinkSeconds = 0.3f;
    static constexpr float kBlinkPauseSeconds = 2.0f;

    static void Describe(engine::Fields<RateUsButton>& fields) { fields.Inherit<shell::ButtonType>(); }

    // Whether the player has already gone to rate the game.
    static bool Rated();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Blink();
};

// Its confirm button opens the store page; when the player comes back to the game from there the
// popup closes, the button goes for good and the visit is saved. Nothing is paid for it.
class RateUsPopupMenu : public shell::PopUpMenu {
public:
    static void Describe(engine::Fields<RateUsPopupMenu>& fields);

    void RateTheAppConfirm();

    bool leftForRate = false;
    // The game's page on the store; a setting.
    std::string storeURL = "https://store.example.com/apps/details?id=com.quorvex.grillmont";

protected:
    void Awake() override;

private:
    void OnFocus(bool focused);

    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<RateUsButton> rateusButton;
};

}  // namespace online
