#pragma once
// Recounts the player's total stars and happy customers from the map records when the main
// menu starts: the only writer of the star total that unlocks maps.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace data {

// Put it in "MainMenu"; it starts before the map buttons, which read the star total.
class GeneralDataCollecter : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;

    static GeneralDataCollecter* Instance() { return instance; }

    // The profile's TotalStars and TotalHappyCustomers become the sums over the saved map
    // records; the profile is not saved here.
    void GetCompletedMapsCount();
    // Purchased maps are read from the save where they are needed; nothing is collected.
    void UpdatePurchasedMaps() {}
    // Sign-in state is the login system's own; nothing is collected.
    void CheckForFacebookSingIn() {}
    // Three-star levels are counted by the map records themselves; nothing is collected.
    void CountOfDiff3Star() {}

    static void Describe(engine::Fields<GeneralDataCollecter>& fields) { fields.ExecutionOrder(kExecutionOrder); }

protected:
    void Awake() override { instance = this; }
    void Start() override { GetCompletedMapsCount(); }
    void OnDestroy() override;

private:
    static inline GeneralDataCollecter* instance = nullptr;
};

}  // namespace data
