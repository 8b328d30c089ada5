#pragma once
// The offer to go on as if a failed secondary goal had not failed.

#include "RescueOffer.h"

namespace level {

// Pays with one second-chance boost when the player has one, else with diamonds.
class BoostSecondChancePopUp : public RescueOffer {
public:
    static void Describe(engine::Fields<BoostSecondChancePopUp>& fields);

    // Clears the failure, tells the level's listeners and lets the level go on.
    static void ContinuePlaying();

    void ResumeTheGame() override;
    void ResumeTheGameWithDiamond() override;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Text> secondaryChanceBoostAmountText;
    int secondChanceAmount = 0;
};

}  // namespace level
