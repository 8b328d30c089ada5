/*
 * Drives the mediation network through services::AdsService and turns its notices into the
 * callers' callbacks. Initialize starts the network and subscribes the handlers; a show request
 * stores its callbacks in static fields before asking the network to show, and the handlers later
 * update the static flags and raise those fields. Because the fields are shared, the latest
 * accepted request of a kind owns them. The public methods that need the network fetch it afresh
 * and, when it is null, make no network call.
 */
#include "IronSourceManager.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/Log.h"
#include "services/AdsService.h"

#ifndef GRILLMONT_ADS_APP_KEY
// Applies only when the build has not already defined the macro.
#define GRILLMONT_ADS_APP_KEY ""
#endif

namespace commerce {

namespace {

using engine::Log;
using services::AdsError;
using Source = AdsManager::ShowAdSourceType;
using Result = AdsManager::ShowAdsResult;

// An empty notice is legal: the fields start empty and a caller may pass none, and calling an
// empty std::function would throw.
void Raise(const IronSourceManager::Notice& notice) {
    if (notice) notice();
}

void LogGot(std::string_view event) {
    Log::Info("IronSourceManager: I got {}", event);
}

void LogGotError(std::string_view event, const AdsError& error) {
    Log::Info("IronSourceManager: I got {}, code: {}, description: {}", event, error.code, error.description);
}

void LogGotInstance(std::string_view event, const std::string& instanceId) {
    Log::Info("IronSourceManager: I got {} for instance: {}", event, instanceId);
}

void LogGotInstanceError(std::string_view event, const std::string& instanceId, const AdsError& error) {
    Log::Info("IronSourceManager: I got {} for instance: {}, code: {}, description: {}", event, instanceId, error.code,
              error.description);
}

void LogGotValue(std::string_view event, bool value) {
    Log::Info("IronSourceManager: I got {}, value = {}", event, value);
}

// A rewarded video has earned its reward once both its reward and its close have come.
void ReportCompletionWhenDone(const AdsManager::ShowAdCallback& callback) {
    // Reads the shared flags instead of taking arguments, so a handler has to set its flag before
    // it raises the notice. With reward first, the reward notice finds isClosed false and reports
    // nothing, then the close notice finds both true and reports Completed. A close without a
    // reward fails the test, and the callback stays silent.
    if (IronSourceManager::isRewarded && IronSourceManager::isClosed && callback) callback(Result::Completed);
}

// Starts the bookkeeping of a new video. The flags left by the previous one are cleared here; if
// they stayed true, the first reward or close notice of this video would already pass the
// completion test.
void HandleRewardedOpened() {
    LogGot("RewardedVideoAdOpenedEvent");
    IronSourceManager::isRewarded = false;
    IronSourceManager::isClosed = false;
    Raise(IronSourceManager::OnRewardedShown);
}

void HandleRewarded(const services::AdsReward& reward) {
    // Set before the notice is raised, because the completion stored there reads this flag; the
    // other order would miss a reward that arrives after the close.
    IronSourceManager::isRewarded = true;
    Raise(IronSourceManager::OnBeingRewarded);
    Log::Info("IronSourceManager: I got RewardedVideoAdRewardedEvent, amount = {} name = {}", reward.amount,
              reward.name);
}

void HandleRewardedClosed() {
    LogGot("RewardedVideoAdClosedEvent");
    // Same order as for the reward: in the usual sequence this is the second flag, and the raise
    // below is what reports Completed.
    IronSourceManager::isClosed = true;
    Raise(IronSourceManager::OnRewardedClosed);
}

// Leaves the reward and close flags alone; the failure reaches the caller through its own notice,
// which ShowRewardedAd binds to a NotAvailable result.
void HandleRewardedShowFailed(const AdsError& error) {
    Raise(IronSourceManager::OnRewardedFailed);
    LogGotError("RewardedVideoAdShowFailedEvent", error);
}

void HandleInterstitialShowSucceeded() {
    LogGot("InterstitialAdShowSucceededEvent");
    Raise(IronSourceManager::OnInterstitialShown);
}

// Lets the caller resume first, then requests the next interstitial so that one can be ready for a
// later show.
void HandleInterstitialClosed() {
    LogGot("InterstitialAdClosedEvent");
    Raise(IronSourceManager::OnInterstitialClosed);
    Log::Info("IronSourceManager: LoadInterstitial");
    // Calls the network directly because IronSourceManager::LoadInterstitial is private and this
    // is a free function.
    if (auto* network = services::AdsService::Get()) network->LoadInterstitial();
}

void HandleBannerLoaded() {
    LogGot("BannerAdLoadedEvent");
    // Switches ShowBannerAd from loading to displaying and allows HideBannerAd to act.
    IronSourceManager::isBannerLoaded = true;
    // The request that loaded it shows nothing; later requests display it.
    Log::Info("IronSourceManager: HideBanner");
    if (auto* network = services::AdsService::Get()) network->HideBanner();
}

// Forwards one impression to the analytics hub as a custom event, with the revenue as its value. A
// null impression is dropped, and an impression without a revenue figure is still reported, with
// the value 0.
void HandleImpression(const services::AdsImpression* impression) {
    if (!impression) return;
    // A local list handed on by address, so it is valid only until LogCustomEvent returns; a
    // handler that needs the texts later must copy them.
    const Quorvex::Analytics::TextParams texts = {{"ad_platform", IronSourceManager::kAdPlatform},
                                                  {"ad_source", impression->adNetwork},
                                                  {"ad_unit_name", impression->adUnit},
                                                  {"ad_format", impression->instanceName},
                                                  {"currency", IronSourceManager::kCurrency}};
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent(
        IronSourceManager::kImpressionEvent, IronSourceManager::kImpressionItem,
        static_cast<float>(impression->revenue.value_or(0.0)), nullptr, &texts);
}

void HandleOfferwallCredited(const std::map<std::string, int>& credits) {
    // Uses find so that a missing key logs as 0: credits holding only {"credits": 50} logs credits
    // = 50 totalCredits = 0. The map is const, so operator[] could not be used here.
    const auto entry = [&credits](const char* key) {
        const auto found = credits.find(key);
        return found == credits.end() ? 0 : found->second;
    };
    Log::Info("I got OfferwallAdCreditedEvent, credits = {} totalCredits = {}", entry("credits"),
              entry("totalCredits"));
}

// Subscribes the handlers of the notices that are only logged.
void SubscribeLoggedOnly(services::AdsEvents& events) {
    // These lambdas capture nothing and change no flag or stored notice. Availability is logged
    // here but not remembered, since IsReady and ShowRewardedAd ask the network at the moment they
    // need it.
    events.RewardedVideoAvailabilityChanged.Add(
        [](bool available) { LogGotValue("RewardedVideoAvailabilityChangedEvent", available); });
    events.RewardedVideoAdStarted.Add([] { LogGot("RewardedVideoAdStartedEvent"); });
    events.RewardedVideoAdEnded.Add([] { LogGot("RewardedVideoAdEndedEvent"); });
    events.RewardedVideoAdClicked.Add([] { LogGot("RewardedVideoAdClickedEvent"); });

    // The per-instance notices carry an instance id and stay apart from the reward bookkeeping:
    // neither isRewarded nor isClosed changes on them, so they cannot complete a ShowRewardedAd
    // request.
    events.RewardedVideoAdLoadedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("RewardedVideoAdLoadedDemandOnlyEvent", id); });
    events.RewardedVideoAdLoadFailedDemandOnly.Add([](const std::string& id, const AdsError& error) {
        LogGotInstanceError("RewardedVideoAdLoadFailedDemandOnlyEvent", id, error);
    });
    events.RewardedVideoAdOpenedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("RewardedVideoAdOpenedDemandOnlyEvent", id); });
    events.RewardedVideoAdRewardedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("RewardedVideoAdRewardedDemandOnlyEvent", id); });
    events.RewardedVideoAdClosedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("RewardedVideoAdClosedDemandOnlyEvent", id); });
    events.RewardedVideoAdShowFailedDemandOnly.Add([](const std::string& id, const AdsError& error) {
        LogGotInstanceError("RewardedVideoAdShowFailedDemandOnlyEvent", id, error);
    });
    events.RewardedVideoAdClickedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("RewardedVideoAdClickedDemandOnlyEvent", id); });

    // Readiness is not stored from this notice either; ShowInterstitialAd queries the network
    // before each show.
    events.InterstitialAdReady.Add([] { LogGot("InterstitialAdReadyEvent"); });
    events.InterstitialAdLoadFailed.Add(
        [](const AdsError& error) { LogGotError("InterstitialAdLoadFailedEvent", error); });
    events.InterstitialAdShowFailed.Add(
        [](const AdsError& error) { LogGotError("InterstitialAdShowFailedEvent", error); });
    events.InterstitialAdClicked.Add([] { LogGot("InterstitialAdClickedEvent"); });
    events.InterstitialAdOpened.Add([] { LogGot("InterstitialAdOpenedEvent"); });

    events.InterstitialAdReadyDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("InterstitialAdReadyDemandOnlyEvent", id); });
    events.InterstitialAdLoadFailedDemandOnly.Add([](const std::string& id, const AdsError& error) {
        LogGotInstanceError("InterstitialAdLoadFailedDemandOnlyEvent", id, error);
    });
    events.InterstitialAdShowFailedDemandOnly.Add([](const std::string& id, const AdsError& error) {
        LogGotInstanceError("InterstitialAdShowFailedDemandOnlyEvent", id, error);
    });
    events.InterstitialAdClickedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("InterstitialAdClickedDemandOnlyEvent", id); });
    events.InterstitialAdOpenedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("InterstitialAdOpenedDemandOnlyEvent", id); });
    events.InterstitialAdClosedDemandOnly.Add(
        [](const std::string& id) { LogGotInstance("InterstitialAdClosedDemandOnlyEvent", id); });

    // The successful load is missing from this group because HandleBannerLoaded, which has state
    // to update, is subscribed for it in Subscribe.
    events.BannerAdLoadFailed.Add([](const AdsError& error) { LogGotError("BannerAdLoadFailedEvent", error); });
    events.BannerAdClicked.Add([] { LogGot("BannerAdClickedEvent"); });
    events.BannerAdScreenPresented.Add([] { LogGot("BannerAdScreenPresentedEvent"); });
    events.BannerAdScreenDismissed.Add([] { LogGot("BannerAdScreenDismissedEvent"); });
    events.BannerAdLeftApplication.Add([] { LogGot("BannerAdLeftApplicationEvent"); });

    events.OfferwallOpened.Add([] { Log::Info("I got OfferwallOpenedEvent"); });
    events.OfferwallClosed.Add([] { Log::Info("I got OfferwallClosedEvent"); });
    events.OfferwallShowFailed.Add([](const AdsError& error) {
        Log::Info("I got OfferwallShowFailedEvent, code: {}, description: {}", error.code, error.description);
    });
    // Named function instead of a lambda because it looks up two entries, yet it too does nothing
    // but log.
    events.OfferwallAdCredited.Add(&HandleOfferwallCredited);
    events.GetOfferwallCreditsFailed.Add([](const AdsError& error) {
        Log::Info("I got GetOfferwallCreditsFailedEvent, code: {}, description: {}", error.code, error.description);
    });
    events.OfferwallAvailable.Add(
        [](bool available) { Log::Info("I got OfferwallAvailableEvent, value = {}", available); });
}

}  // namespace

std::string IronSourceManager::AppKey() {
    return GRILLMONT_ADS_APP_KEY;
}

// Without a network it returns before subscribing, and the game goes on: IsReady then answers
// false and ShowRewardedAd reports NotAvailable.
void IronSourceManager::Initialize() {
    auto* network = services::AdsService::Get();
    if (!network) {
        Log::Warning("IronSourceManager: no advertising network in this build");
        return;
    }
    Log::Info("IronSourceManager: IronSource.Agent.validateIntegration");
    network->ValidateIntegration();
    Log::Info("IronSourceManager: version {}", network->Version());
    Log::Info("IronSourceManager: IronSource.Agent.init");
    network->Init(AppKey());
    network->SetAdaptersDebug(true);
    // Handlers are attached before the first interstitial is requested, so that the ready or
    // failed notice of that load finds a listener.
    Subscribe();
    LoadInterstitial();
}

// Requires a non-null network, which Initialize, its only caller, has checked. The handlers are
// free functions and lambdas without captures, so no object has to outlive the subscription.
void IronSourceManager::Subscribe() {
    auto& events = services::AdsService::Get()->Events();
    events.RewardedVideoAdOpened.Add(&HandleRewardedOpened);
    events.RewardedVideoAdRewarded.Add(&HandleRewarded);
    events.RewardedVideoAdClosed.Add(&HandleRewardedClosed);
    events.RewardedVideoAdShowFailed.Add(&HandleRewardedShowFailed);
    events.InterstitialAdShowSucceeded.Add(&HandleInterstitialShowSucceeded);
    events.InterstitialAdClosed.Add(&HandleInterstitialClosed);
    events.BannerAdLoaded.Add(&HandleBannerLoaded);
    events.ImpressionDataReady.Add(&HandleImpression);
    SubscribeLoggedOnly(events);
}

// Only starts a request; the outcome comes later through the ready and load-failed notices.
void IronSourceManager::LoadInterstitial() {
    Log::Info("IronSourceManager: LoadInterstitial");
    if (auto* network = services::AdsService::Get()) network->LoadInterstitial();
}

// The names go to ShowRewardedVideo exactly as written, mixed capitalisation included. A source
// without a case of its own falls back to the facade's default placement, so the result is usable
// for every source and a new source works before it gets a name here.
std::string IronSourceManager::FindAdPlacementID(Source sourceType) {
    switch (sourceType) {
        case Source::DoubleCoin: return "doubleCoin";
        case Source::CookieGame: return "cookieGame";
        case Source::WatchVideoMenu: return "watchVideoMenu";
        case Source::Health: return "health";
        case Source::BoostToContinue: return "BoostToContinue";
        case Source::RandomBoost: return "RandomBoost";
        case Source::MysteryBox: return "MysteryBox";
        case Source::RefreshMission: return "RefreshMission";
        default: return AdsManager::kDefaultPlacement;
    }
}

// Asks the network each time, so the answer can change between this call and a show; the show
// methods therefore test again.
bool IronSourceManager::IsReady(Source sourceType) {
    auto* network = services::AdsService::Get();
    if (!network) return false;
    return sourceType == Source::Interstitial ? network->IsInterstitialReady() : network->IsRewardedVideoAvailable();
}

// Reports through showAdCallback in one of two ways. If no video is available, NotAvailable is
// given at once, before this call returns, and the notices of an earlier request stay in place.
// Otherwise the callback is stored, and the result comes later from the network's notices.
void IronSourceManager::ShowRewardedAd(Source sourceType, const AdsManager::ShowAdCallback& showAdCallback,
                                       Notice adShown) {
    Log::Info("IronSourceManager: ShowRewardedVideo");
    auto* network = services::AdsService::Get();
    if (!network || !network->IsRewardedVideoAvailable()) {
        Log::Info("IronSourceManager: IronSource.Agent.isRewardedVideoAvailable - False");
        if (showAdCallback) showAdCallback(Result::NotAvailable);
        return;
    }
    // Captures the callback by value: the parameter is a reference, and the caller's object may be
    // gone by the time the notices arrive.
    auto completion = [showAdCallback] { ReportCompletionWhenDone(showAdCallback); };
    // The same completion serves both notices, as either may come last. Whichever comes second
    // finds both flags set and reports; the first one does nothing.
    OnBeingRewarded = completion;
    OnRewardedClosed = completion;
    // A video that was available but failed to show gives the caller the same result as one that
    // was never available.
    OnRewardedFailed = [showAdCallback] {
        if (showAdCallback) showAdCallback(Result::NotAvailable);
    };
    OnRewardedShown = std::move(adShown);
    // Comes last, so that a notice raised as soon as the show starts already finds this request's
    // callbacks.
    network->ShowRewardedVideo(FindAdPlacementID(sourceType));
}

// The source is ignored, as all sources share one interstitial. If none is ready, this call shows
// nothing, stores neither notice and runs neither, but requests a load so that a later call may
// succeed. A caller must not wait for the closed notice without allowing for this.
void IronSourceManager::ShowInterstitialAd(Source, Notice interstitialShown, Notice interstitialClosed) {
    Log::Info("IronSourceManager: ShowInterstitial");
    auto* network = services::AdsService::Get();
    if (!network) return;
    if (!network->IsInterstitialReady()) {
        LoadInterstitial();
        Log::Info("IronSourceManager: IronSource.Agent.isInterstitialReady - False");
        return;
    }
    OnInterstitialShown = std::move(interstitialShown);
    OnInterstitialClosed = std::move(interstitialClosed);
    network->ShowInterstitial();
}

// The source is ignored, as there is one banner. isBannerLoaded decides the branch: the first call
// loads, the loaded notice sets the flag and hides the banner, and a call after that displays it.
void IronSourceManager::ShowBannerAd(Source) {
    auto* network = services::AdsService::Get();
    if (!network) return;
    if (isBannerLoaded) {
        Log::Info("IronSourceManager: DisplayBanner");
        network->DisplayBanner();
        return;
    }
    Log::Info("IronSourceManager: LoadBanner");
    network->LoadBanner(services::BannerSize::SMART, services::BannerPosition::BOTTOM);
}

void IronSourceManager::HideBannerAd(Source) {
    auto* network = services::AdsService::Get();
    // Before a banner has loaded there is nothing to hide, and a load under way is not cancelled.
    if (!network || !isBannerLoaded) return;
    Log::Info("IronSourceManager: HideBanner");
    network->HideBanner();
}

// Takes both directions, true on pause and false on resume, and passes the value on unchanged.
void IronSourceManager::ApplicationPauseCall(bool isPaused) {
    Log::Info("IronSourceManager: OnApplicationPause = {}", isPaused);
    if (auto* network = services::AdsService::Get()) network->OnApplicationPause(isPaused);
}

}  // namespace commerce
