#include "AdsManager.h"

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/runtime/CommonVariables.h"
#include "engine/core/Clock.h"
#include "services/AdsService.h"
#include "shell/developer/Cheater.h"

namespace commerce {

namespace {

using Quorvex::Analytics::AnalyticsBroadcaster;
using AdCondition = AnalyticsBroadcaster::AdCondition;

// With the developer panel open and its ads switched off, videos are simulated.
bool AdsSimulated() {
    return shell::Cheater::IsActive && shell::Cheater::Instance && !shell::Cheater::Instance->CheaterOptions.EnableAds;
}

void LogAd(AdCondition condition, const Quorvex::Analytics::TextParams& parameters) {
    AnalyticsBroadcaster::LogAdEvent(condition, nullptr, &parameters);
}

}  // namespace

std::string AdsManager::PlacementOf(ShowAdSourceType sourceType) {
    switch (sourceType) {
        case ShowAdSourceType::DoubleCoin: return "doubleCoin";
        case ShowAdSourceType::CookieGame: return "cookieGame";
        case ShowAdSourceType::WatchVideoMenu: return "watchVideoMenu";
        case ShowAdSourceType::Health: return "health";
        case ShowAdSourceType::BoostToContinue: return "BoostToContinue";
        case ShowAdSourceType::RandomBoost: return "RandomBoost";
        case ShowAdSourceType::MysteryBox: return "MysteryBox";
        case ShowAdSourceType::RefreshMission: return "RefreshMission";
        default: return kDefaultPlacement;
    }
}

bool AdsManager::IsReady(ShowAdSourceType sourceType) {
    if (AdsSimulated()) return true;
    auto* ads = services::AdsService::Get();
    return ads && ads->IsRewardedVideoAvailable(PlacementOf(sourceType));
}

void AdsManager::ShowRewardedAd(ShowAdSourceType sourceType, ShowAdCallback CustomShowResult) {
    if (AdsSimulated()) {
        if (CustomShowResult) CustomShowResult(ShowAdsResult::Completed);
        return;
    }
    auto* ads = services::AdsService::Get();
    if (!ads || !IsReady(sourceType)) {
        if (CustomShowResult) CustomShowResult(ShowAdsResult::NotAvailable);
        return;
    }
    const Quorvex::Analytics::TextParams parameters = {{"SourceType", data::EnumName(sourceType)}};
    // The feature hears of its reward before the completion is reported.
    auto ended = [CustomShowResult = std::move(CustomShowResult), parameters](services::RewardedOutcome outcome) {
        if (outcome == services::RewardedOutcome::Closed) return;
        const ShowAdsResult result =
            outcome == services::RewardedOutcome::Rewarded ? ShowAdsResult::Completed : ShowAdsResult::NotAvailable;
        if (CustomShowResult) CustomShowResult(result);
        if (result == ShowAdsResult::Completed) LogAd(AdCondition::Rewarded_Completion, parameters);
    };
    LogAd(AdCondition::Rewarded_Request, parameters);
    ads->ShowRewardedVideo(
        PlacementOf(sourceType), [parameters] { LogAd(AdCondition::Rewarded_Show, parameters); }, std::move(ended));
    if (auto* variables = data::CommonVariables::Instance.Get()) variables->lastShownAdDate = engine::Clock::Now();
}

}  // namespace commerce
