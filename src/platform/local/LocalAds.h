#pragma once
// Adverts on this machine: a full-screen card for videos and interstitials and a strip at the
// bottom for the banner, kept above every scene and across scene loads, timed on the wall clock.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "services/AdsService.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace local {

// Every placement has a video once the network is started. Scripted outcomes: "unavailable" (no
// video, no interstitial, no banner), "fail" (adverts that cannot be shown), "skip" (the player
// closes each advert at once), "silent" (an advert opens and never ends) and "close-first" (a
// watched video reports its close before its reward).
class LocalAds final : public services::AdsService {
public:
    static constexpr const char* kServiceName = "ads";
    static constexpr std::array<std::string_view, 5> kOutcomes = {"unavailable", "fail", "skip", "silent",
                                                                  "close-first"};
    static constexpr const char* kVideoTemplate = "Prefabs/Services/AdOverlay";
    static constexpr const char* kInterstitialTemplate = "Prefabs/Services/InterstitialOverlay";
    static constexpr const char* kBannerTemplate = "Prefabs/Services/AdBanner";
    static constexpr const char* kNetworkName = "HouseAds";
    static constexpr const char* kVersion = "1.0";

    ~LocalAds() override;

    void ValidateIntegration() override;
    std::string Version() const override { return kVersion; }
    void Init(const std::string& appKey) override;
    void SetAdaptersDebug(bool enabled) override;

    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;

    void LoadBanner(services::BannerSize size, services::BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    void OnApplicationPause(bool isPaused) override;

private:
    static std::string Outcome();
    void Answer(std::function<void()> answer);
    void PlayVideo(const std::string& placement);
    void PlayInterstitial();
    void ReportImpression(const char* adUnit);

    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
    bool initialized_ = false;
    bool interstitialLoaded_ = false;
    engine::Ref<engine::Object> banner_;
};

// The advert on screen, over everything and taking every tap: it ends by itself after its length
// in wall-clock seconds (so it plays over a paused game and on through a scene load), or early
// through its close button.
class LocalAdOverlay : public engine::Component {
public:
    static constexpr float kDefaultSeconds = 3.0f;

    // How the advert ended: watched to its end, or closed before.
    using Ended = std::function<void(bool watched)>;

    static void Describe(engine::Fields<LocalAdOverlay>& fields);

    // An endless advert ends only through its close button.
    void Play(Ended ended, bool endless);
    void Close();

private:
    engine::Routine PlayToTheEnd();
    void End(bool watched);
    // The back key goes to the advert on top, the last one still showing.
    static void GiveBackKeyToTheTopmost();

    static inline std::vector<engine::Ref<LocalAdOverlay>> showing;

    float seconds = kDefaultSeconds;
    engine::Ref<engine::Image> progress;  // filled as the advert plays
    engine::Date start;
    Ended onEnded;
};

}  // namespace local
