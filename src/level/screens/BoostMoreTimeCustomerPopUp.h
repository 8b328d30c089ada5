#pragma once
// The offer of three more customers when the time is up and the main goal is missed.

#include "RescueOffer.h"

namespace level {

// Pays with one more-customers boost when the player has one, else with diamonds; either way the
// level gets three more customers and goes on.
class BoostMoreTimeCustomerPopUp : public RescueOffer {
public:
    static constexpr int kCustomersToGive = 3;
    static constexpr int kCustomersForVideo = 1;
    static constexpr const char* kQuestionTerm = "Boost_Ask_MoreCustomer";

    static void Describe(engine::Fields<BoostMoreTimeCustomerPopUp>& fields);

    void ResumeTheGame() override;
    void ResumeTheGameWithDiamond() override;

protected:
    void OnEnable() override;

private:
    void GiveCustomers();

    engine::Ref<engine::Text> boostMoreCustomerAmountText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> rewardedQuestionText;
    int boostCustomerAmount = 0;
};

}  // namespace level
