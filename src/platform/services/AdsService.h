#pragma once
// The advertising mediation network: rewarded videos by placement, interstitials and a banner,
// and the notices it sends about them.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace services {

// Why a load or a show failed, as the network words it.
struct AdsError {
    int code = 0;
    std::string description;
};

// The reward a placement is set up with on the network's side; the game decides what it grants.
struct AdsReward {
    std::string placement;
    std::string name;
    int amount = 0;
};

// What one shown advert earned, when the network knows it.
struct AdsImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;
};

// The network's banner sizes (`SMART` fits the screen's width) and places, in its own words.
enum class BannerSize { BANNER, LARGE, RECTANGLE, SMART };
enum class BannerPosition { TOP, BOTTOM };

// Every notice of the network. Each arrives on the main thread, on a later frame than the call
// that caused it. Rewarded videos: opened, then the reward and the close in either order; a video
// closed early sends no reward; one that cannot play sends only its show failure. The demand-only
// and offerwall notices carry an instance id or credits and are only ever logged by the game.
struct AdsEvents {
    engine::Event<bool> RewardedVideoAvailabilityChanged;
    engine::Event<> RewardedVideoAdOpened;
    engine::Event<> RewardedVideoAdStarted;
    engine::Event<> RewardedVideoAdEnded;
    engine::Event<const AdsReward&> RewardedVideoAdRewarded;
    engine::Event<> RewardedVideoAdClosed;
    engine::Event<const AdsError&> RewardedVideoAdShowFailed;
    engine::Event<> RewardedVideoAdClicked;

    engine::Event<const std::string&> RewardedVideoAdLoadedDemandOnly;
    engine::Event<const std::string&, const AdsError&> RewardedVideoAdLoadFailedDemandOnly;
    engine::Event<const std::string&> RewardedVideoAdOpenedDemandOnly;
    engine::Event<const std::string&> RewardedVideoAdRewardedDemandOnly;
    engine::Event<const std::string&> RewardedVideoAdClosedDemandOnly;
    engine::Event<const std::string&, const AdsError&> RewardedVideoAdShowFailedDemandOnly;
    engine::Event<const std::string&> RewardedVideoAdClickedDemandOnly;

    engine::Event<> InterstitialAdReady;
    engine::Event<const AdsError&> InterstitialAdLoadFailed;
    engine::Event<> InterstitialAdOpened;
    engine::Event<> InterstitialAdShowSucceeded;
    engine::Event<const AdsError&> InterstitialAdShowFailed;
    engine::Event<> InterstitialAdClicked;
    engine::Event<> InterstitialAdClosed;

    engine::Event<const std::string&> InterstitialAdReadyDemandOnly;
    engine::Event<const std::string&, const AdsError&> InterstitialAdLoadFailedDemandOnly;
    engine::Event<const std::string&, const AdsError&> InterstitialAdShowFailedDemandOnly;
    engine::Event<const std::string&> InterstitialAdClickedDemandOnly;
    engine::Event<const std::string&> InterstitialAdOpenedDemandOnly;
    engine::Event<const std::string&> InterstitialAdClosedDemandOnly;

    engine::Event<> BannerAdLoaded;
    engine::Event<const AdsError&> BannerAdLoadFailed;
    engine::Event<> BannerAdClicked;
    engine::Event<> BannerAdScreenPresented;
    engine::Event<> BannerAdScreenDismissed;
    engine::Event<> BannerAdLeftApplication;

    engine::Event<> OfferwallOpened;
    engine::Event<> OfferwallClosed;
    engine::Event<const AdsError&> OfferwallShowFailed;
    engine::Event<const std::map<std::string, int>&> OfferwallAdCredited;
    engine::Event<const AdsError&> GetOfferwallCreditsFailed;
    engine::Event<bool> OfferwallAvailable;

    // Null when the network has no figures for the impression.
    engine::Event<const AdsImpression*> ImpressionDataReady;
};

// Plays adverts. Calls return at once; what happens is told through the events.
class AdsService {
public:
    virtual ~AdsService() = default;

    virtual void ValidateIntegration() = 0;
    virtual std::string Version() const = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    // A loaded banner stays hidden until displayed.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void OnApplicationPause(bool isPaused) = 0;

    AdsEvents& Events() { return events_; }

    // The implementation the game uses; src/app sets it. Null until set.
    static AdsService* Get();
    static void Set(std::unique_ptr<AdsService> service);

private:
    AdsEvents events_;
};

}  // namespace services
