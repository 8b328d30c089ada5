/*
 * Runs the shared part of an offer that is answered by resuming with a boost, resuming for
 * diamonds or ending the level. OnEnable reopens the choice and listens for the back key, and
 * ArrangeButtons wires the buttons to their handlers. ArrangeButtons has to run again for each
 * showing, because OnDisable strips the click listeners. TakeChoice is the gate that lets one
 * answer through.
 */
#include "RescueOffer.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"
#include "shell/warnings/WarningPopupManager.h"

namespace level {

ENGINE_TYPE(RescueOffer);

namespace {

using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

}  // namespace

void RescueOffer::Describe(engine::Fields<RescueOffer>& fields) {
    fields.Inherit<shell::MenuScreen>();
    fields("requiredDiamondText", &RescueOffer::requiredDiamondText)("diamondCost", &RescueOffer::diamondCost);
    fields("continueButton", &RescueOffer::continueButton)(
        "continueWithDiamondButton", &RescueOffer::continueWithDiamondButton)("closeButton", &RescueOffer::closeButton);
    fields.Call("EndTheGame", &RescueOffer::EndTheGame);
    fields.Call("ButtonActivation", &RescueOffer::ButtonActivation);
}

void RescueOffer::Awake() {
    MenuScreen::Awake();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
}

void RescueOffer::OnEnable() {
    choiceTaken = false;
    // Undoes the lock that TakeChoice put on the buttons in the last showing; without it a
    // reopened offer would ignore presses.
    ButtonActivation(true);
    backListener = engine::Input::OnBack.Add([this] { OnBackKey(); }, LifeFlag());
}

void RescueOffer::OnDisable() {
    engine::Input::OnBack.Remove(backListener);
    // ArrangeButtons adds listeners on each call, so they would pile up from one showing to the
    // next if they stayed.
    for (const auto* button : {&continueButton, &continueWithDiamondButton, &closeButton})
        if (*button) (*button)->onClick.RemoveAllListeners();
}

// The back key declines the offer, as its close button does, while it is on top. The menu stack
// then does not hear the key, so it cannot close the offer and leave the level frozen.
void RescueOffer::OnBackKey() {
    if (!menuSystem || choiceTaken || menuSystem->MenuChangeLock()) return;
    // These early returns come before ConsumeBack, so a key this offer does not use stays
    // available to other listeners.
    if (menuSystem->CurrentScreen(false) != this) return;
    engine::Input::ConsumeBack();
    EndTheGame();
}

void RescueOffer::ButtonActivation(bool condition) {
    for (const auto* button : {&continueButton, &continueWithDiamondButton, &closeButton})
        if (*button) (*button)->SetInteractable(condition);
}

bool RescueOffer::TakeChoice() {
    // The flag is needed besides the locked buttons, since the back key reaches EndTheGame without
    // pressing one.
    if (choiceTaken) return false;
    choiceTaken = true;
    ButtonActivation(false);
    return true;
}

void RescueOffer::ArrangeButtons(int boostBalance) {
    if (requiredDiamondText) requiredDiamondText->SetText(fmt::format("{}", diamondCost));
    // A balance of 1 or more offers the boost, and 0 or below offers the diamond price, so the two
    // buttons are never shown together.
    const bool hasBoost = boostBalance > 0;
    ShowButton(continueButton, hasBoost);
    ShowButton(continueWithDiamondButton, !hasBoost);
    if (hasBoost && continueButton) continueButton->onClick.AddListener([this] { ResumeTheGame(); }, LifeFlag());
    if (!hasBoost && continueWithDiamondButton)
        continueWithDiamondButton->onClick.AddListener([this] { ResumeTheGameWithDiamond(); }, LifeFlag());
    if (closeButton) closeButton->onClick.AddListener([this] { EndTheGame(); }, LifeFlag());
}

void RescueOffer::SpendBoost(MoneyType boost) {
    SaveManager::DecreaseMoneyTypeCount(boost, 1);
    const std::string name = data::EnumName(boost);
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kSpendCategory, name, name, 1);
}

bool RescueOffer::PayDiamonds(const char* analyticsItem) {
    // Neither result marks the choice as taken; that is left to the caller through TakeChoice.
    if (!SaveManager::HasSufficientMoney(MoneyType::Diamond, diamondCost)) {
        if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(kNoDiamondWarning);
        return false;
    }
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Diamond, diamondCost);
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kSpendCategory, analyticsItem, data::EnumName(MoneyType::Diamond),
                                                  static_cast<float>(diamondCost));
    return true;
}

void RescueOffer::EndTheGame() {
    if (!TakeChoice()) return;
    // Time is set running before the controller ends the level, and also when there is no
    // controller.
    engine::Time::SetScale(1);
    if (auto* controller = GamePlayController::Instance.Get()) controller->EndOfTheGame();
}

}  // namespace level
