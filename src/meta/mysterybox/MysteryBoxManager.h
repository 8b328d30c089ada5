#pragma once
// The mystery box: after a streak of wins, a random reward for a video, at most every half hour.

#include "data/records/CurrencyReward.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

// On an always-active holder of its popup, the screen among its children. The reward is drawn
// when the claim is tapped, before the video, and the same one is granted after it.
class MysteryBoxManager : public engine::Component {
public:
    static constexpr int kMinutesBetweenBoxes = 30;
    static constexpr int kWinsBeforeABox = 3;

    static void Describe(engine::Fields<MysteryBoxManager>& fields);

    // Whether the box is offered now: a long enough streak and the last box long enough ago.
    static bool IsDue();
    void WatchVideoAndGiveReward(const data::CurrencyReward& reward);
    void OnAdsCompleted(const data::CurrencyReward& reward);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClaimPressed();

    engine::Ref<engine::Button> claimButton;
    engine::Ref<shell::MenuSystem> menuSystem;
    std::string screenName;
};

}  // namespace meta
