#pragma once
// The energy popup's two ways to refill now: a unit for a video, or the whole bar for diamonds.

#include "commerce/ads/AdsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace meta {

// Shows the fill-up price of the units missing, and charges the price of those missing at the tap,
// so units that came in meanwhile are not paid for. A choice locks the three buttons and closes
// the popup a real second later, so it closes over a paused level too.
class EnergyVideoManager : public engine::Component {
public:
    static constexpr int kDefaultRewardedHeartCount = 1;
    static constexpr int kDefaultEnergyCost = 100;
    static constexpr float kCloseDelaySeconds = 1.0f;
    static constexpr const char* kRenewTimeTerm = "EnergyRenewTime";

    static void Describe(engine::Fields<EnergyVideoManager>& fields);

    void WatchVideoForHeart();
    void FillUpEnergy();
    void OnAdsResult(commerce::AdsManager::ShowAdsResult result);
    int RequiredDiamondToFillEnergy() const { return requiredDiamondToFillEnergy; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetButtonsInteractable(bool interactable);
    int MissingUnitsPrice() const;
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
    // A scene setting that the panel keeps but does not act on.
    bool startNow = false;
};

}  // namespace meta
