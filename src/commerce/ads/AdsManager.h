#pragma once
// The one door through which the game asks for advertisements: rewarded videos, interstitials
// and the loading screens' banner.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace commerce {

// Decides whether an advert may show at all (a player who has paid sees no interstitial or
// banner; an interstitial is drawn by chance and held back by a time cap), reports every request,
// show and completion to analytics, and hands a rewarded video's outcome back to the feature that
// asked. A feature grants only on `Completed`; a video closed before its end reports nothing, so no
// screen may wait for an answer to unlock itself. With the developer panel's ads switched off,
// every video counts as watched and no interstitial or banner shows.
//
// The component starts the network once per run and passes it the app's pause notices; the
// first one keeps itself across scene loads and later copies destroy themselves.
class AdsManager : public engine::Component {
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
    // Which network serves the facade; only the mediation network is ever selected.
    enum class AdsProvider { EngineAds, Fyber, GoogleAds, IronSource };

    static constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";
    static constexpr const char* kSourceParameter = "SourceType";
    static constexpr const char* kNoVideoWarning = "NoVideoPopup";

    static inline AdsProvider provider = AdsProvider::IronSource;
    static inline engine::Ref<AdsManager> Instance;

    static void Describe(engine::Fields<AdsManager>&) {}

    static bool IsReady(ShowAdSourceType sourceType);
    // `CustomShowResult` may be empty.
    static void ShowRewardedAd(ShowAdSourceType sourceType, ShowAdCallback CustomShowResult);
    // Shows the source's video, or the "NoVideoPopup" warning when none is ready; true when a
    // video was asked for. Every video offer of the game goes this way.
    static bool ShowRewardedAdOrWarn(ShowAdSourceType sourceType, ShowAdCallback onResult);
    // The same for a component's result handler, which is not called once the component is gone.
    template <class Owner>
    static bool ShowRewardedAdOrWarn(ShowAdSourceType sourceType, Owner& owner,
                                     void (Owner::*onResult)(ShowAdsResult)) {
        engine::Ref<Owner> self(&owner);
        return ShowRewardedAdOrWarn(sourceType, [self, onResult](ShowAdsResult result) {
            if (self) ((*self).*onResult)(result);
        });
    }
    // May show an interstitial: at a chance of `chanceRatio` (0 to 1), and only when at least
    // `timeCap` minutes have passed since the last advert. Nothing is reported back.
    static void ShowInterstitialAd(ShowAdSourceType sourceType, float chanceRatio, float timeCap);
    static void ShowBannerAd(ShowAdSourceType sourceType, bool isBannerActive);
    // Hiding is allowed whoever the player is.
    static void HideBannerAd(ShowAdSourceType sourceType, bool isBannerActive);

    // Starts the network unless this run already has, or has none.
    static void StartProvider();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPaused(bool isPaused);

    static inline bool providerStarted = false;
};

}  // namespace commerce

ENGINE_ENUM(commerce::AdsManager::ShowAdSourceType, "DoubleCoin", "CookieGame", "WatchVideoMenu", "StarterPlacement",
            "MiniGame", "LoadingBanner", "Interstitial", "Banner", "Rewarded", "Health", "BoostToContinue",
            "RandomBoost", "MysteryBox", "RefreshMission");
ENGINE_ENUM(commerce::AdsManager::ShowAdsResult, "Completed", "NotAvailable", "Aborted");
