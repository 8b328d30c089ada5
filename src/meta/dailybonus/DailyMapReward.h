#pragma once
// A once-a-day coin reward of one map.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
class ParticleManager;
}  // namespace shell

namespace meta {

// Offers `rewardValue` coins once a calendar day for its map, counting down to 24 hours after
// the last claim in between. Until a map's reward is set it shows nothing.
class DailyMapReward : public engine::Component {
public:
    static constexpr float kFlightSeconds = 3.0f;

    static void Describe(engine::Fields<DailyMapReward>& fields);

    void SetReward(const std::string& forMapID, int reward);
    void UpdateUI();
    void ClaimReward();
    void PlayParticle();

    engine::SceneEvent OnClaimed;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::Object> noInternet;
    engine::Ref<shell::CountDownTimer> countDownTimer;
    int rewardValue = 0;
    std::string mapID;
    engine::Date prevDate;
    engine::Ref<engine::Object> topMenuCoin;
    engine::Ref<shell::ParticleManager> particleManager;
};

}  // namespace meta
