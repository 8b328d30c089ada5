#pragma once
// The advertising providers this build carries but never selects: the facade's provider is fixed
// to the mediation network. Each keeps the facade's operations, does nothing when asked to show,
// is never ready, and knows its own placement names, so that switching providers is a matter of
// filling one of them in.

#include <optional>
#include <string>

#include "AdsManager.h"

namespace commerce {

// A rewarded-video provider addressed by numeric placements.
class FyberAdsManager {
public:
    static void Initialize() {}
    static void ShowRewardedAd(AdsManager::ShowAdSourceType, const AdsManager::ShowAdCallback&) {}
    static void ShowInterstitialAd(AdsManager::ShowAdSourceType) {}
    static void ShowBannerAd(AdsManager::ShowAdSourceType) {}
    static void HideBannerAd(AdsManager::ShowAdSourceType) {}
    static bool IsReady(AdsManager::ShowAdSourceType) { return false; }
    // The placement of each of the first six sources; none for the rest.
    static std::optional<std::string> FindAdPlacementID(AdsManager::ShowAdSourceType sourceType);
};

// A provider addressed by ad units, with separate units for testing and for the live game.
class GoogleAdMobController {
public:
    // Test units while set; the live ones otherwise.
    static inline bool isTestMode = false;

    static void Initialize() {}
    static void RequestBanner() {}
    static void RequestAndLoadInterstitialAd() {}
    static void RequestAndLoadRewardedAd() {}
    static void ShowInterstitialAd() {}
    static void ShowRewardedAd() {}
    static void DestroyBannerAd() {}
    static void DestroyInterstitialAd() {}
    static bool IsReady(AdsManager::ShowAdSourceType) { return false; }
    // The unit of `Rewarded`, `Banner` and `Interstitial`; none for the other sources.
    static std::optional<std::string> FindAdPlacementID(AdsManager::ShowAdSourceType sourceType);
};

// The engine maker's own advertising service, started with the game's id there.
class EngineAdsManager {
public:
    static constexpr const char* kGameId = "grillmont";

    static inline std::string startedGameId;
    static inline bool startedInTestMode = true;

    static void Initialize();
    static void ShowRewardedAd(AdsManager::ShowAdSourceType, const AdsManager::ShowAdCallback&) {}
    static void ShowInterstitialAd(AdsManager::ShowAdSourceType) {}
    static void ShowBannerAd(AdsManager::ShowAdSourceType) {}
    static bool IsReady(AdsManager::ShowAdSourceType) { return false; }
    // The placement of sources 0 to 5 and of `Interstitial`; none for the rest.
    static std::optional<std::string> FindAdPlacementID(AdsManager::ShowAdSourceType sourceType);
};

}  // namespace commerce
