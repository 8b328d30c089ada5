#pragma once
// The one door through which the game asks for rewarded videos.

#include <functional>
#include <string>

#include "engine/core/Fields.h"

namespace commerce {

// Asks the advertising network for a video of a feature's placement, reports each request, show
// and completion to analytics, and hands the outcome back to the feature. A feature grants only on
// `Completed`; a video closed before its end reports nothing, so no screen may wait for an answer
// to unlock itself. With the developer panel's ads switched off every video counts as watched.
class AdsManager {
public:
    // The feature that asks; it picks the placement and is reported by name.
    enum class ShowAdSourceType {
        DoubleCoin,
        CookieGame,
        WatchVideoMenu,
        StarterPlacement,
        MiniGame,
        LoadingBanner,
        Interstitial,
        Banner,
        Rewarded,
        Health,
        BoostToContinue,
        RandomBoost,
        MysteryBox,
        RefreshMission,
    };
    enum class ShowAdsResult { Completed, NotAvailable, Aborted };
    using ShowAdCallback = std::function<void(ShowAdsResult finishState)>;

    static constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";

    static bool IsReady(ShowAdSourceType sourceType);
    // `CustomShowResult` may be empty.
    static void ShowRewardedAd(ShowAdSourceType sourceType, ShowAdCallback CustomShowResult);
    static std::string PlacementOf(ShowAdSourceType sourceType);
};

}  // namespace commerce

ENGINE_ENUM(commerce::AdsManager::ShowAdSourceType, "DoubleCoin", "CookieGame", "WatchVideoMenu", "StarterPlacement",
            "MiniGame", "LoadingBanner", "Interstitial", "Banner", "Rewarded", "Health", "BoostToContinue",
            "RandomBoost", "MysteryBox", "RefreshMission");
ENGINE_ENUM(commerce::AdsManager::ShowAdsResult, "Completed", "NotAvailable", "Aborted");
