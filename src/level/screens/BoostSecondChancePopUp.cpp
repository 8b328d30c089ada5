/*
 * Shows how many second-chance boosts the player owns and, when the offer is accepted, lifts the
 * failed secondary goal and resumes the level. Both payment methods end in ContinuePlaying, which
 * is static and touches only the controller, so it can run without a popup instance.
 */
#include "BoostSecondChancePopUp.h"

#include <fmt/format.h>

#include "data/save/SaveManager.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "level/GamePlayController.h"

namespace level {

ENGINE_TYPE(BoostSecondChancePopUp);

namespace {

constexpr const char* kYouHaveTerm = "YouHave";
constexpr const char* kDiamondItem = "BoostSecondChance";

}  // namespace

void BoostSecondChancePopUp::Describe(engine::Fields<BoostSecondChancePopUp>& fields) {
    fields.Inherit<RescueOffer>();
    fields("secondaryChanceBoostAmountText", &BoostSecondChancePopUp::secondaryChanceBoostAmountText);
    fields.Call("ResumeTheGame", &BoostSecondChancePopUp::ResumeTheGame);
    fields.Call("ResumeTheGameWithDiamond", &BoostSecondChancePopUp::ResumeTheGameWithDiamond);
}

void BoostSecondChancePopUp::OnEnable() {
    RescueOffer::OnEnable();
    secondChanceAmount = data::SaveManager::GetMoneyCount(data::MoneyType::BoostSecondChance);
    if (secondaryChanceBoostAmountText)
        secondaryChanceBoostAmountText->SetText(engine::Localization::FixRightToLeft(
            fmt::format(fmt::runtime(engine::Localization::Translate(kYouHaveTerm)), secondChanceAmount)));
    ArrangeButtons(secondChanceAmount);
}

void BoostSecondChancePopUp::ContinuePlaying() {
    auto* controller = GamePlayController::Instance.Get();
    if (!controller) return;
    // The flag is cleared first, so whatever the next two calls set off already finds the goal as
    // not failed.
    controller->hasSecondaryTargetFailed = false;
    controller->RescueWithBoost();
    controller->ResumeTheGame();
}

void BoostSecondChancePopUp::ResumeTheGame() {
    // Claiming the choice first limits one showing to one spent boost.
    if (!TakeChoice()) return;
    SpendBoost(data::MoneyType::BoostSecondChance);
    ContinuePlaying();
}

void BoostSecondChancePopUp::ResumeTheGameWithDiamond() {
    // The choice is taken only once the diamonds are paid, so a failed payment leaves the boost
    // and diamond options as they were.
    if (IsChoiceTaken() || !PayDiamonds(kDiamondItem)) return;
    TakeChoice();
    ContinuePlaying();
}

}  // namespace level
