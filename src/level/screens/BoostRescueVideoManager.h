#pragma once
// The video button of a rescue offer.

#include "commerce/ads/AdsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class MenuSystem;
}  // namespace shell

namespace level {

// Pays an offer with a video watched to its end: one more customer, or the second chance. With no
// video ready a press says so; a video closed early changes nothing and the offer stays.
class BoostRescueVideoManager : public engine::Component {
public:
    enum class BoostTypeForVideo { BoostSecondChance, BoostMoreCustomers };

    static void Describe(engine::Fields<BoostRescueVideoManager>& fields);

    void WatchVideoForContinue();
    void OnAdsResult(commerce::AdsManager::ShowAdsResult result);
    void ContinueWithExtraCustomers();
    void ContinueWithExtraChance();

protected:
    void Awake() override;

private:
    BoostTypeForVideo boostTypeForVideo = BoostTypeForVideo::BoostMoreCustomers;
    engine::Ref<shell::MenuSystem> menuSystem;
};

}  // namespace level

ENGINE_ENUM(level::BoostRescueVideoManager::BoostTypeForVideo, "BoostSecondChance", "BoostMoreCustomers");
