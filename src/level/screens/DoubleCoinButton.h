#pragma once
// The level-end screen's offer to pay a passed level's earnings a second time.

#include "commerce/ads/AdsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace level {

class RestartMenu;

// Accepts one claim per showing: the first press locks the button, whatever follows. The reward
// counts the earnings text up to twice its value through the level-end screen's queue, so it runs
// after the screen's own count-ups, and ends with the doubling stamp.
class DoubleCoinButton : public engine::Component {
public:
    static constexpr float kStampFrom = 220;
    static constexpr float kStampTo = 130;

    static void Describe(engine::Fields<DoubleCoinButton>& fields);

    void ClaimReward();
    void ConsumeBar();
    // Pays on a watched video; anything else is logged and pays nothing.
    void OnAdsResult(commerce::AdsManager::ShowAdsResult result);
    // Pays the reward of a watched video.
    void GiveCoinReward();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ConsumeBarRoutine();
    engine::Routine CountUp(int from, int to);
    void SetInteractable(bool interactable);

    float consumeDurationSeconds = 5;
    float coinAddDurationSeconds = 0.75f;
    float coinAddDelaySeconds = 0.2f;
    float stampDurationSeconds = 0.3f;
    engine::Ref<engine::Image> barFillImage;
    engine::Ref<engine::Object> times2Text;
    engine::Ref<engine::Text> totalEarnText;
    engine::Ref<RestartMenu> restartMenu;
    engine::RoutineHandle consumeRoutine;
    engine::Ref<engine::Button> button;
};

}  // namespace level
