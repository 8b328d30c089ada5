/*
 * Nudges the player towards the store page and stops once they have been there. The saved flag
 * kRateUsBonus links the two classes: the popup sets it when the game regains focus after a store
 * visit, and the button reads it through Rated to hide itself and skip its blink.
 */
#include "RateUs.h"

#include "data/save/SaveManager.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/menus/MenuSystem.h"

namespace online {

ENGINE_TYPE(RateUsButton);
ENGINE_TYPE(RateUsPopupMenu);

bool RateUsButton::Rated() {
    return data::SaveManager::GetBonusCollected(data::SaveManager::kRateUsBonus);
}

void RateUsButton::Awake() {
    ButtonType::Awake();
    if (Rated()) GetObject().SetActive(false);
}

// The blink runs while the button shows, so that it comes back with the top bar after a level.
void RateUsButton::OnEnable() {
    if (!Rated()) StartRoutine(Blink());
}

void RateUsButton::OnDisable() {
    // A blink cut short would otherwise leave the button swollen.
    GetObject().SetScale(glm::vec3(1.0f));
}

engine::Routine RateUsButton::Blink() {
    for (;;) {
        engine::TweenScale(*this, glm::vec3(kBlinkScale), kBlinkSeconds, engine::Ease::Kick).OnComplete([this] {
            GetObject().SetScale(glm::vec3(1.0f));
        });
        // The pause counts from the start of the tween, not its end: 0.3 seconds of movement and
        // about 1.7 of rest make up the two.
        co_await engine::RealSeconds(kBlinkPauseSeconds);
    }
}

void RateUsPopupMenu::Describe(engine::Fields<RateUsPopupMenu>& fields) {
    fields.Inherit<shell::PopUpMenu>();
    fields("rateusButton", &RateUsPopupMenu::rateusButton)("storeURL", &RateUsPopupMenu::storeURL);
    fields.Call("RateTheAppConfirm", &RateUsPopupMenu::RateTheAppConfirm);
}

void RateUsPopupMenu::Awake() {
    PopUpMenu::Awake();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    engine::App::Focused.Add(this, &RateUsPopupMenu::OnFocus);
}

void RateUsPopupMenu::RateTheAppConfirm() {
    // Set before the store opens, so that the next gain of focus is taken as the return from it.
    leftForRate = true;
    engine::App::OpenUrl(storeURL);
}

void RateUsPopupMenu::OnFocus(bool focused) {
    if (!focused || !leftForRate) return;
    // Cleared first, so that later gains of focus don't go back in the menus again. The visit
    // alone counts, whether or not a rating was left.
    leftForRate = false;
    if (menuSystem) menuSystem->GoBack();
    if (rateusButton) rateusButton->GetObject().SetActive(false);
    data::SaveManager::SetBonusCollected(data::SaveManager::kRateUsBonus, true);
}

}  // namespace online
