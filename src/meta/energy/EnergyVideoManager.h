#pragma once
// The energy popup's two ways to refill now: a unit for a video, or the whole bar for diamonds.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace meta {

// Prices the fill-up by the units missing each time it is shown. A choice locks the three buttons
// and closes the popup a second later. The game has no rewarded-video service yet, so the video
// button tells the player that no video is available.
class EnergyVideoManager : public engine::Component {
public:
    static constexpr int kDefaultRewardedHeartCount = 1;
    static constexpr int kDefaultEnergyCost = 100;
    static constexpr float kCloseDelaySeconds = 1.0f;
    static constexpr const char* kRenewTimeTerm = "EnergyRenewTime";

    static void Describe(engine::Fields<EnergyVideoManager>& fields);

    void WatchVideoForHeart();
    void FillUpEnergy();
    int RequiredDiamondToFillEnergy() const { return requiredDiamondToFillEnergy; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetButtonsInteractable(bool interactable);
    void ClosePanel();
    engine::Routine CloseLater();

    int RewardedHeartCount = kDefaultRewardedHeartCount;
    int requiredDiamondToFillEnergy = 0;
    int anEnergyCost = kDefaultEnergyCost;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> watchAdForEnergyButton;
    engine::Ref<engine::Button> fillUpEnergyButton;
    engine::Ref<engine::Text> diamondQuantityText;
    engine::Ref<engine::Text> informationText;
    engine::Ref<engine::Text> rewardedHeartCountText;
};

}  // namespace meta
