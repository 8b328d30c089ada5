#pragma once
// Diamonds dropping into the piggy bank after a passed level.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class ParticleManager;
}  // namespace shell

namespace meta {

// Hidden until a fill: six diamonds fly into the pig, and a second later it goes again.
class PiggyBankAnimationController : public engine::Component {
public:
    static constexpr int kDiamonds = 6;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFlightGap = 0.1f;
    static constexpr float kLingerSeconds = 1.0f;

    static void Describe(engine::Fields<PiggyBankAnimationController>& fields);

    void FillPiggyAnimation();

protected:
    void Awake() override;

private:
    engine::Routine FillRoutine();

    engine::Ref<shell::ParticleManager> particleManager;
    engine::Ref<engine::Object> moneySpawnT;
    engine::Ref<engine::Object> moneyFinalT;
};

}  // namespace meta
