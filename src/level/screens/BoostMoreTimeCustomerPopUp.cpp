/*
 * Fills in the offer's texts each time it is enabled and turns an accepted offer into extra
 * customers. The boost and diamond paths differ in how they pay, then meet in GiveCustomers, which
 * restarts the timer and resumes play.
 */
#include "BoostMoreTimeCustomerPopUp.h"

#include <fmt/format.h>

#include "data/save/SaveManager.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "level/GamePlayController.h"

namespace level {

ENGINE_TYPE(BoostMoreTimeCustomerPopUp);

namespace {

constexpr const char* kYouHaveTerm = "YouHave";
constexpr const char* kDiamondItem = "Continue_WithBoost";

// The number is put in before the right-to-left fix, so the fix sees the finished sentence. The
// translation itself is the format string, hence fmt::runtime and no compile-time check of its
// placeholders.
std::string Term(const char* key, int value) {
    return engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(engine::Localization::Translate(key)), value));
}

}  // namespace

void BoostMoreTimeCustomerPopUp::Describe(engine::Fields<BoostMoreTimeCustomerPopUp>& fields) {
    fields.Inherit<RescueOffer>();
    fields("boostMoreCustomerAmountText", &BoostMoreTimeCustomerPopUp::boostMoreCustomerAmountText)(
        "questionText", &BoostMoreTimeCustomerPopUp::questionText)("rewardedQuestionText",
                                                                   &BoostMoreTimeCustomerPopUp::rewardedQuestionText);
    fields.Call("ResumeTheGame", &BoostMoreTimeCustomerPopUp::ResumeTheGame);
    fields.Call("ResumeTheGameWithDiamond", &BoostMoreTimeCustomerPopUp::ResumeTheGameWithDiamond);
}

void BoostMoreTimeCustomerPopUp::OnEnable() {
    RescueOffer::OnEnable();
    boostCustomerAmount = data::SaveManager::GetMoneyCount(data::MoneyType::BoostMoreCustomer);
    if (boostMoreCustomerAmountText) boostMoreCustomerAmountText->SetText(Term(kYouHaveTerm, boostCustomerAmount));
    if (questionText) questionText->SetText(Term(kQuestionTerm, kCustomersToGive));
    if (rewardedQuestionText) rewardedQuestionText->SetText(Term(kQuestionTerm, kCustomersForVideo));
    ArrangeButtons(boostCustomerAmount);
}

void BoostMoreTimeCustomerPopUp::ResumeTheGame() {
    // The choice is claimed before the boost is spent, so a second press cannot spend another.
    if (!TakeChoice()) return;
    SpendBoost(data::MoneyType::BoostMoreCustomer);
    GiveCustomers();
}

void BoostMoreTimeCustomerPopUp::ResumeTheGameWithDiamond() {
    // Payment comes before TakeChoice here: when the diamonds are not paid, the choice stays open.
    // An offer already taken returns before any payment is tried.
    if (IsChoiceTaken() || !PayDiamonds(kDiamondItem)) return;
    TakeChoice();
    GiveCustomers();
}

void BoostMoreTimeCustomerPopUp::GiveCustomers() {
    auto* controller = GamePlayController::Instance.Get();
    if (!controller) return;
    controller->ResetTheTimerForBoostCustomerRescue(kCustomersToGive);
    controller->ResumeTheGame();
}

}  // namespace level
