#pragma once
// The video button of a rescue offer.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class MenuSystem;
}  // namespace shell

namespace level {

// Pays an offer with a watched video: one more customer, or the second chance. The game has no
// rewarded-video service yet, so a press tells the player that no video is available.
class BoostRescueVideoManager : public engine::Component {
public:
    enum class BoostTypeForVideo { BoostSecondChance, BoostMoreCustomers };

    static void Describe(engine::Fields<BoostRescueVideoManager>& fields);

    void WatchVideoForContinue();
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
