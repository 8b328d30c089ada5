/*
 * Decides whether an advert may be shown, passes the request to IronSourceManager and reports its
 * stages to analytics. The static methods share one set of checks: simulated adverts, the selected
 * provider and, for interstitials and banners, whether the player has paid. Showing a rewarded
 * video or an interstitial stamps the time in CommonVariables, which the interstitial's time cap
 * then reads. The component itself only starts the network and forwards pause notices, and a copy
 * that is not Instance stays passive.
 */
#include "AdsManager.h"

#include <cmath>

#include "IronSourceManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "services/AdsService.h"
#include "shell/developer/Cheater.h"
#include "shell/warnings/WarningPopupManager.h"

namespace commerce {

ENGINE_TYPE(AdsManager);

namespace {

using Quorvex::Analytics::AnalyticsBroadcaster;
using Quorvex::Analytics::TextParams;
using AdCondition = AnalyticsBroadcaster::AdCondition;

// With the developer panel open and its ads switched off, videos are simulated.
bool AdsSimulated() {
    return shell::Cheater::IsActive && shell::Cheater::Instance && !shell::Cheater::Instance->CheaterOptions.EnableAds;
}

// The progress record of this run, or the saved one when no common data is loaded; a purchase
// marks either.
bool IsPurchaser() {
    // A false in the running record does not settle the matter: the saved record is asked next,
    // and either one saying true is enough.
    if (auto* common = data::CommonDataManager::Instance.Get())
        if (const auto& progress = common->CommonProgressInfo(); progress && progress->isPurchaser) return true;
    const auto saved = data::SaveManager::GetProgressInfo();
    return saved && saved->isPurchaser;
}

bool ServedByTheMediationNetwork() {
    return AdsManager::provider == AdsManager::AdsProvider::IronSource;
}

TextParams SourceParameters(AdsManager::ShowAdSourceType sourceType) {
    return {{AdsManager::kSourceParameter, data::EnumName(sourceType)}};
}

void LogAd(AdCondition condition, const TextParams& parameters) {
    AnalyticsBroadcaster::LogAdEvent(condition, nullptr, &parameters);
}

void StampLastShownAd() {
    // Without loaded common variables no time is kept.
    if (auto* variables = data::CommonVariables::Instance.Get()) variables->lastShownAdDate = engine::Clock::Now();
}

// Whole minutes since the last advert, counted in total; a run with no advert yet starts from the
// earliest date, so its first interstitial is never held back.
double MinutesSinceLastAd() {
    const engine::Date now = engine::Clock::Now();
    const auto* variables = data::CommonVariables::Instance.Get();
    // Without common variables the last advert counts as now, giving 0 minutes, so any positive
    // cap holds the interstitial back. Rounding down means 150 seconds count as 2: a cap of 2 lets
    // the advert through, a cap of 2.5 waits for the third full minute.
    const engine::Date last = variables ? variables->lastShownAdDate : now;
    return std::floor(std::chrono::duration<double, std::ratio<60>>(now - last).count());
}

}  // namespace

void AdsManager::Awake() {
    // A later copy leaves before it subscribes to pause notices or takes over Instance. Start,
    // OnDestroy and OnPaused compare with Instance too, so a copy on its way out neither starts
    // the network nor clears the reference to the first one.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(GetObject());
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    engine::App::Paused.Add(this, &AdsManager::OnPaused);
}

void AdsManager::Start() {
    if (Instance.Get() == this) StartProvider();
}

void AdsManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void AdsManager::OnPaused(bool isPaused) {
    if (Instance.Get() == this && ServedByTheMediationNetwork()) IronSourceManager::ApplicationPauseCall(isPaused);
}

void AdsManager::StartProvider() {
    // Returning without an ads service leaves the flag unset, so a later call can still start the
    // network.
    if (providerStarted || !ServedByTheMediationNetwork() || !services::AdsService::Get()) return;
    providerStarted = true;
    IronSourceManager::Initialize();
}

bool AdsManager::IsReady(ShowAdSourceType sourceType) {
    if (AdsSimulated()) return true;
    return ServedByTheMediationNetwork() && IronSourceManager::IsReady(sourceType);
}

void AdsManager::ShowRewardedAd(ShowAdSourceType sourceType, ShowAdCallback CustomShowResult) {
    // The simulated result arrives before this call returns, with no analytics event and no time
    // stamp. NotAvailable below is also answered immediately, so callers must be ready for their
    // callback to run inside the call.
    if (AdsSimulated()) {
        if (CustomShowResult) CustomShowResult(ShowAdsResult::Completed);
        return;
    }
    if (!IsReady(sourceType)) {
        if (CustomShowResult) CustomShowResult(ShowAdsResult::NotAvailable);
        return;
    }
    const TextParams parameters = SourceParameters(sourceType);
    // The feature hears of its reward before the completion is reported.
    auto ended = [CustomShowResult = std::move(CustomShowResult), parameters](ShowAdsResult result) {
        if (CustomShowResult) CustomShowResult(result);
        if (result == ShowAdsResult::Completed) LogAd(AdCondition::Rewarded_Completion, parameters);
    };
    // Logged before the network is asked, so the request precedes the show event even if the
    // network calls back at once.
    LogAd(AdCondition::Rewarded_Request, parameters);
    IronSourceManager::ShowRewardedAd(sourceType, std::move(ended),
                                      [parameters] { LogAd(AdCondition::Rewarded_Show, parameters); });
    // Stamped when the video is asked for, not when it ends, so a rewarded video also delays the
    // next interstitial.
    StampLastShownAd();
}

bool AdsManager::ShowRewardedAdOrWarn(ShowAdSourceType sourceType, ShowAdCallback onResult) {
    // On this path onResult is not called; the caller learns of it from the false return alone.
    if (!IsReady(sourceType)) {
        if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(kNoVideoWarning);
        return false;
    }
    ShowRewardedAd(sourceType, std::move(onResult));
    return true;
}

// With a ratio of 0.3, a draw of 0.25 goes on and one of 0.4 ends here. The draw comes before the
// readiness and time checks, so the number of shared random values used does not depend on whether
// an advert is loaded.
void AdsManager::ShowInterstitialAd(ShowAdSourceType sourceType, float chanceRatio, float timeCap) {
    if (IsPurchaser() || AdsSimulated()) return;
    // No chance draws nothing, so that the game's own draws go on as they would without adverts.
    if (chanceRatio <= 0 || engine::Random::Shared().Value() > chanceRatio) return;
    if (!IsReady(sourceType)) return;
    if (MinutesSinceLastAd() < timeCap) return;
    const TextParams parameters = SourceParameters(sourceType);
    LogAd(AdCondition::Interstitial_Request, parameters);
    IronSourceManager::ShowInterstitialAd(
        sourceType, [parameters] { LogAd(AdCondition::Interstitial_Show, parameters); },
        [parameters] { LogAd(AdCondition::Interstitial_Completion, parameters); });
    StampLastShownAd();
}

void AdsManager::ShowBannerAd(ShowAdSourceType sourceType, bool isBannerActive) {
    if (IsPurchaser() || AdsSimulated() || !isBannerActive || !ServedByTheMediationNetwork()) return;
    IronSourceManager::ShowBannerAd(sourceType);
}

// Leaves out the purchaser check of ShowBannerAd: a banner already on screen when the player pays
// must still be removable.
void AdsManager::HideBannerAd(ShowAdSourceType sourceType, bool isBannerActive) {
    if (AdsSimulated() || !isBannerActive || !ServedByTheMediationNetwork()) return;
    IronSourceManager::HideBannerAd(sourceType);
}

}  // namespace commerce
