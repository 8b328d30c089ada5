#pragma once
// The roulette that picks one free boost for the coming level.

#include <vector>

#include "commerce/ads/AdsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace world {
class LevelDetails;
}  // namespace world

namespace meta {

class BoostButton;
class BoostManager;

// Sits in the level details, over its roulette panel; its boost buttons are the roulette's faces.
// The roulette runs through the faces, slowing down, stops on one, switches that boost on without
// spending it (a boost chosen by hand is dropped) and starts the selected level.
class RandomBoostManager : public engine::Component {
public:
    static constexpr float kDefaultTimer = 2.0f;
    static constexpr float kRouletteSeconds = 3.0f;
    static constexpr float kFirstStep = 0.1f;
    static constexpr float kSlowDown = 0.05f;
    static constexpr float kEndScale = 1.25f;
    static constexpr float kEndScaleSeconds = 0.2f;
    static constexpr float kPopupFade = 0.5f;
    static constexpr const char* kNotEnoughEnergyPopUp = "NotEnoughEnergyPopUp";

    static void Describe(engine::Fields<RandomBoostManager>& fields);

    // The random-boost start button: a rewarded video, then the roulette and the level.
    void WatchAdAndStartTheLevelWithRandomBoost();
    // The same roulette and start without a video.
    void StartWithoutAdRandomBoost();
    // A video watched to its end runs the roulette; any other end does nothing.
    void OnAdsResult(commerce::AdsManager::ShowAdsResult result);

    // The face the roulette stops on when it starts at `startIndex` over `faceCount` faces.
    static int FinalFace(int startIndex, int faceCount);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Roulette();
    void ShowFace(int index);

    engine::Ref<world::LevelDetails> levelDetails;
    engine::Ref<BoostManager> boostManager;
    std::vector<engine::Ref<BoostButton>> boostButtons;
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Image> selectedBoostImage;
    float timer = kDefaultTimer;
    bool running = false;
};

}  // namespace meta
