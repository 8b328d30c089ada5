#pragma once
// The game's side of the advertising mediation network.

#include <functional>
#include <string>

#include "AdsManager.h"

namespace commerce {

// Starts the network, listens to all of its notices and turns them into the few the ads facade
// needs: a rewarded video completes once both its reward and its close have arrived, in either
// order; a video closed early reports nothing. It keeps an interstitial loaded, loads the banner on
// the first request and displays it on later ones, and reports each impression's revenue.
class IronSourceManager {
public:
    using Notice = std::function<void()>;

    static constexpr const char* kImpressionEvent = "ad_impression";
    static constexpr const char* kImpressionItem = "Ad_Event";
    static constexpr const char* kAdPlatform = "ironSource";
    static constexpr const char* kCurrency = "USD";

    // Each request replaces the notices of its kind; nothing clears them afterwards.
    static inline Notice OnInterstitialShown;
    static inline Notice OnInterstitialClosed;
    static inline Notice OnRewardedShown;
    static inline Notice OnRewardedFailed;
    static inline Notice OnRewardedClosed;
    static inline Notice OnBeingRewarded;
    // The current video has been rewarded, and closed; both are cleared when a video opens.
    static inline bool isRewarded = false;
    static inline bool isClosed = false;
    // A banner has loaded in this run.
    static inline bool isBannerLoaded = false;

    // Subscribes to the network every time it runs, so it is to run once per run.
    static void Initialize();
    static void ShowRewardedAd(AdsManager::ShowAdSourceType sourceType,
                               const AdsManager::ShowAdCallback& showAdCallback, Notice adShown);
    static void ShowInterstitialAd(AdsManager::ShowAdSourceType sourceType, Notice interstitialShown,
                                   Notice interstitialClosed);
    static void ShowBannerAd(AdsManager::ShowAdSourceType sourceType);
    static void HideBannerAd(AdsManager::ShowAdSourceType sourceType);
    // For `Interstitial`, whether one is loaded; for every other source, whether a video is.
    static bool IsReady(AdsManager::ShowAdSourceType sourceType);
    static void ApplicationPauseCall(bool isPaused);
    // The network's placement of a rewarded source.
    static std::string FindAdPlacementID(AdsManager::ShowAdSourceType sourceType);

    // The application key this build starts the network with.
    static std::string AppKey();

private:
    static void LoadInterstitial();
    static void Subscribe();
};

}  // namespace commerce
