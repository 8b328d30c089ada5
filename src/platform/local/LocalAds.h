#pragma once
// Rewarded videos on this machine: a full-screen advert that plays for a few seconds and can be
// closed early, unless scripted otherwise.

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "services/AdsService.h"

namespace engine {
class Image;
}  // namespace engine

namespace local {

// Every placement has a video. Scripted outcomes: "unavailable" (no video), "fail" (a video that
// cannot be shown), "skip" (the player closes it at once) and "silent" (it opens and never ends).
class LocalAds final : public services::AdsService {
public:
    static constexpr const char* kServiceName = "ads";
    static constexpr std::array<std::string_view, 4> kOutcomes = {"unavailable", "fail", "skip", "silent"};
    static constexpr const char* kOverlayTemplate = "Prefabs/Services/AdOverlay";

    ~LocalAds() override;
    bool IsRewardedVideoAvailable(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement, std::function<void()> shown,
                           std::function<void(services::RewardedOutcome)> ended) override;

private:
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

// The advert on screen, over everything, taking every tap: it ends by itself after its length in
// real seconds (so it plays over a paused game too), or early through its close button.
class LocalAdOverlay : public engine::Component {
public:
    static constexpr float kDefaultSeconds = 3.0f;

    static void Describe(engine::Fields<LocalAdOverlay>& fields);

    void Play(std::function<void(services::RewardedOutcome)> ended, bool endless);
    void Close();

private:
    engine::Routine PlayToTheEnd();
    void End(services::RewardedOutcome outcome);

    float seconds = kDefaultSeconds;
    engine::Ref<engine::Image> progress;  // filled as the advert plays
    std::function<void(services::RewardedOutcome)> onEnded;
};

}  // namespace local
