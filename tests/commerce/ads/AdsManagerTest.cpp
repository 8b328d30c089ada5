/*
 * Drives the advert facade against a local ad service on a virtual clock and checks three things:
 * the results the caller hears, the events analytics receives and the overlays on screen. A test
 * may script an outcome, then requests an advert and lets frames or seconds pass, while the
 * fixture's listeners fill the lists it compares afterwards. Adverts are looked up under the
 * persistent root, since they have to outlive scene loads. Interstitials give the caller no result
 * here, so they are judged by their logged events.
 */
#include "commerce/ads/AdsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "../../shell/ShellFixture.h"
#include "commerce/ads/DisabledAdProviders.h"
#include "commerce/ads/IronSourceManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "local/LocalAds.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

namespace {

using commerce::AdsManager;
using commerce::EngineAdsManager;
using commerce::FyberAdsManager;
using commerce::GoogleAdMobController;
using commerce::IronSourceManager;
using Source = AdsManager::ShowAdSourceType;
using Result = AdsManager::ShowAdsResult;
using Quorvex::Analytics::AnalyticsBroadcaster;

// The facade over the local network, with the run-time variables that hold the last advert's time
// and a record of every ad event and impression sent to analytics.
class AdsManagerTest : public shell::testing::ShellTest {
protected:
    // The order matters: the ad service is installed before the provider starts, and the listeners
    // are added before it too, so nothing logged during start-up is missed.
    void SetUp() override {
        ShellTest::SetUp();
        engine::Preferences::DeleteAll();
        engine::Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");  // the adverts' templates
        // A fixed starting time makes the time cap repeatable, because tests move this clock by
        // hand.
        engine::Clock::SetVirtual(engine::Date(2027, 3, 1, 9, 0, 0, 0, engine::DateKind::Local));
        services::ServiceAnswers::Install();
        services::AdsService::Set(std::make_unique<local::LocalAds>());
        Root().AddChild("Variables").Add<data::CommonVariables>();
        adListener = AnalyticsBroadcaster::DelegateLogAdEvent.Add(
            [this](AnalyticsBroadcaster::AdCondition condition, auto*, const Quorvex::Analytics::TextParams* texts) {
                // Flattens an event into its condition name and parameters, such as "Rewarded_Show
                // SourceType=Health". The texts are dereferenced unchecked, so each ad event has
                // to bring a dictionary.
                std::string line = data::EnumName(condition);
                for (const auto& [name, value] : *texts) line += fmt::format(" {}={}", name, value);
                adEvents.push_back(line);
            });
        customListener = AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
            [this](const std::string& name, const std::string&, float, auto*, auto*) { customEvents.push_back(name); });
        AdsManager::StartProvider();
        Frame(2);  // the first interstitial loads
    }
    // The delegates are static and the listeners capture this fixture, so they must be removed
    // before it goes. The scripted outcome is cleared as well, or it would carry over into the
    // next test.
    void TearDown() override {
        AnalyticsBroadcaster::DelegateLogAdEvent.Remove(adListener);
        AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(customListener);
        services::AdsService::Set(nullptr);
        local::ScriptedOutcomes::Clear();
        ShellTest::TearDown();
        engine::Clock::UseReal();
    }
    static void Script(const char* outcome) { local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, outcome); }
    static bool AdvertShowing(const char* name) { return engine::Scenes::Persistent().Root().Find(name) != nullptr; }
    void Video(Source source = Source::Health) {
        AdsManager::ShowRewardedAd(source, [this](Result result) { results.push_back(result); });
    }
    // Takes minutes, fractions included: 0.5 moves the clock by thirty seconds. It runs no frames
    // itself, so adverts don't progress during the jump.
    void MovePast(double minutes) {
        engine::Clock::Move(
            std::chrono::duration_cast<engine::DateSpan>(std::chrono::duration<double, std::ratio<60>>(minutes)));
    }
    // Counts logged requests by their exact text. A call held back by the cap, the chance or a
    // purchase logs none and so leaves the count alone.
    int Interstitials() const {
        return static_cast<int>(
            std::count(adEvents.begin(), adEvents.end(), "Interstitial_Request SourceType=Interstitial"));
    }

    std::vector<Result> results;
    std::vector<std::string> adEvents;
    std::vector<std::string> customEvents;
    int adListener = 0;
    int customListener = 0;
};

// One scripted outcome with the results and the ad events it must produce, both compared in order
// and in full, so an extra report fails as surely as a missing one.
struct VideoCase {
    const char* outcome;
    std::vector<Result> results;
    std::vector<std::string> events;
};

class RewardedVideoTest : public AdsManagerTest, public ::testing::WithParamInterface<VideoCase> {};

// A watched video completes once, whichever of its reward and close comes first; a skipped one
// reports nothing at all; one that cannot play reports that no video was available.
TEST_P(RewardedVideoTest, ReportsEachOutcomeOnceAndLogsWhatHappened) {
    const auto& [outcome, expected, events] = GetParam();
    Script(outcome);
    Video();
    // Long enough for a whole video, so a second, late report would be caught too.
    Seconds(4);
    EXPECT_EQ(results, expected) << outcome;
    EXPECT_EQ(adEvents, events) << outcome;
    EXPECT_FALSE(AdvertShowing("AdOverlay"));
}

const std::string kRequest = "Rewarded_Request SourceType=Health";
const std::string kShow = "Rewarded_Show SourceType=Health";
const std::string kCompletion = "Rewarded_Completion SourceType=Health";

// The events show how far each outcome got. A skipped video is requested and shown but never
// completed; a failed one is requested without being shown; an unavailable one isn't even
// requested, though its caller hears the same NotAvailable as after a failure.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedVideoTest,
    ::testing::Values(VideoCase{"", {Result::Completed}, {kRequest, kShow, kCompletion}},
                      VideoCase{"close-first", {Result::Completed}, {kRequest, kShow, kCompletion}},
                      VideoCase{"skip", {}, {kRequest, kShow}}, VideoCase{"fail", {Result::NotAvailable}, {kRequest}},
                      VideoCase{"unavailable", {Result::NotAvailable}, {}}));

TEST_F(AdsManagerTest, AVideoPlaysOnTheWallClockOverAPausedGameAndAcrossASceneLoad) {
    // With the scale at zero game time stands still, so a video timed by it would never end.
    engine::Time::SetScale(0);
    Video();
    Frame(2);
    ASSERT_TRUE(AdvertShowing("AdOverlay"));
    EXPECT_FALSE(AdvertShowing("AdBanner"));
    engine::Scenes::LoadNow("Elsewhere");
    // The video is still running after these two seconds and done 1.5 seconds later, so the scene
    // load neither closes it nor loses its callback.
    Seconds(2);
    EXPECT_TRUE(AdvertShowing("AdOverlay"));
    EXPECT_TRUE(results.empty());
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<Result>{Result::Completed});
    engine::Time::SetScale(1);
}

// Each back key closes the advert on top, a video without its reward; the game hears none of them.
TEST_F(AdsManagerTest, TheBackKeyClosesTheTopAdvertAndNeverReachesTheGame) {
    int heard = 0;
    engine::Input::OnBack.Add([&heard] { ++heard; });
    Video();
    Frame(2);
    // The second argument is the chance of showing and the third the time cap; 1 and 0 let the
    // interstitial through, here on top of the running video.
    AdsManager::ShowInterstitialAd(Source::Interstitial, 1, 0);
    Frame(2);
    ASSERT_TRUE(AdvertShowing("InterstitialOverlay"));
    Back();
    Frame();
    EXPECT_FALSE(AdvertShowing("InterstitialOverlay"));
    EXPECT_TRUE(AdvertShowing("AdOverlay"));
    // The interstitial is gone, so this press closes the video. The wait that follows is as long
    // as a full video needs, which proves that no reward arrives later.
    Back();
    Seconds(4);
    EXPECT_FALSE(AdvertShowing("AdOverlay"));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(heard, 0);
    // With no advert left the press reaches the game, which shows that the handler worked all
    // along and the earlier zero means something.
    Back();
    EXPECT_EQ(heard, 1);
}

// Each request replaces the notices, so the events of a video report to the latest caller.
TEST_F(AdsManagerTest, ASecondRequestTakesOverTheNotices) {
    std::vector<Result> first;
    AdsManager::ShowRewardedAd(Source::DoubleCoin, [&first](Result result) { first.push_back(result); });
    Video();
    // Leaves time for two videos one after the other. Both play, and both completions go to the
    // second caller, hence two results there and none in first.
    Seconds(8);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(results, (std::vector<Result>{Result::Completed, Result::Completed}));
}

// A source without a placement of its own falls back to the default one. The names are compared
// literally, including their uneven capitals.
TEST_F(AdsManagerTest, PlacementsFollowTheSource) {
    EXPECT_EQ(IronSourceManager::FindAdPlacementID(Source::WatchVideoMenu), "watchVideoMenu");
    EXPECT_EQ(IronSourceManager::FindAdPlacementID(Source::BoostToContinue), "BoostToContinue");
    for (Source other : {Source::StarterPlacement, Source::MiniGame, Source::Banner, Source::Rewarded})
        EXPECT_EQ(IronSourceManager::FindAdPlacementID(other), AdsManager::kDefaultPlacement);
}

// The providers never selected are never ready, and each knows only its own placements.
TEST_F(AdsManagerTest, TheDisabledProvidersAreNeverReadyAndNameTheirOwnPlacements) {
    for (Source source : {Source::DoubleCoin, Source::Interstitial, Source::Rewarded, Source::Banner}) {
        EXPECT_FALSE(FyberAdsManager::IsReady(source));
        EXPECT_FALSE(GoogleAdMobController::IsReady(source));
        EXPECT_FALSE(EngineAdsManager::IsReady(source));
    }
    EXPECT_EQ(FyberAdsManager::FindAdPlacementID(Source::DoubleCoin), "40121");
    EXPECT_EQ(FyberAdsManager::FindAdPlacementID(Source::LoadingBanner), "40126");
    // Unlike the selected provider, these answer an unknown source with no placement instead of a
    // default.
    EXPECT_EQ(FyberAdsManager::FindAdPlacementID(Source::Interstitial), std::nullopt);
    // The mode is static, so it is switched back right after the one lookup that needs it; the
    // live lookup below depends on that.
    GoogleAdMobController::isTestMode = true;
    const auto testUnit = GoogleAdMobController::FindAdPlacementID(Source::Rewarded);
    GoogleAdMobController::isTestMode = false;
    // Checked first because an empty test unit would also differ from a live one and let the next
    // comparison pass for the wrong reason.
    ASSERT_TRUE(testUnit);
    EXPECT_NE(testUnit, GoogleAdMobController::FindAdPlacementID(Source::Rewarded));
    EXPECT_EQ(GoogleAdMobController::FindAdPlacementID(Source::Health), std::nullopt);
    EXPECT_EQ(EngineAdsManager::FindAdPlacementID(Source::CookieGame), "cookieGame");
    EXPECT_EQ(EngineAdsManager::FindAdPlacementID(Source::Interstitial), "interstitial");
    EXPECT_EQ(EngineAdsManager::FindAdPlacementID(Source::Health), std::nullopt);
    EngineAdsManager::Initialize();
    EXPECT_EQ(EngineAdsManager::startedGameId, EngineAdsManager::kGameId);
    EXPECT_FALSE(EngineAdsManager::startedInTestMode);
}

TEST_F(AdsManagerTest, ReadinessOfInterstitialsAndVideosIsSeparate) {
    EXPECT_TRUE(AdsManager::IsReady(Source::Interstitial));
    AdsManager::ShowInterstitialAd(Source::Interstitial, 1, 0);
    Frame(2);
    // The shown one is used up until it closes and the next one loads.
    EXPECT_FALSE(AdsManager::IsReady(Source::Interstitial));
    // Videos have their own stock, so a used-up interstitial leaves them ready.
    EXPECT_TRUE(AdsManager::IsReady(Source::Health));
    ASSERT_TRUE(AdvertShowing("InterstitialOverlay"));
    Seconds(4);
    EXPECT_FALSE(AdvertShowing("InterstitialOverlay"));
    EXPECT_TRUE(AdsManager::IsReady(Source::Interstitial));
    EXPECT_EQ(adEvents, (std::vector<std::string>{"Interstitial_Request SourceType=Interstitial",
                                                  "Interstitial_Show SourceType=Interstitial",
                                                  "Interstitial_Completion SourceType=Interstitial"}));
    // The impression travels as a custom event, which is why it is missing from the ad events
    // above. One advert shown means one impression.
    EXPECT_EQ(std::count(customEvents.begin(), customEvents.end(), IronSourceManager::kImpressionEvent), 1);
}

TEST_F(AdsManagerTest, TheTimeCapCountsFromTheLastAdvertOfAnyKind) {
    // The run's first interstitial passes any cap.
    AdsManager::ShowInterstitialAd(Source::Interstitial, 1, 60);
    Seconds(4);
    EXPECT_EQ(Interstitials(), 1);

    // This video, not an interstitial, restarts the cap. Three minutes later a cap of 5 still
    // holds the next interstitial back, so the count stays at 1.
    Video();
    Seconds(4);
    MovePast(3);
    AdsManager::ShowInterstitialAd(Source::Interstitial, 1, 5);
    Seconds(4);
    EXPECT_EQ(Interstitials(), 1);
    // Together with the earlier three minutes more than an hour has passed since the video, well
    // beyond the cap, and the count rises to 2.
    MovePast(62);
    AdsManager::ShowInterstitialAd(Source::Interstitial, 1, 5);
    Seconds(4);
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(AdsManagerTest, APurchaserGetsNoInterstitialOrBannerButStillVideos) {
    data::ProgressInfo progress;
    // The flag is read from saved progress, so it has to be saved before the requests.
    progress.isPurchaser = true;
    data::SaveManager::SaveProgressInfo(progress);
    AdsManager::ShowInterstitialAd(Source::Interstitial, 1, 0);
    // Asked for twice because, for other players, the first request loads the banner and only a
    // later one shows it.
    AdsManager::ShowBannerAd(Source::LoadingBanner, true);
    AdsManager::ShowBannerAd(Source::LoadingBanner, true);
    Seconds(4);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_FALSE(IronSourceManager::isBannerLoaded);
    Video();
    Seconds(4);
    EXPECT_EQ(results, std::vector<Result>{Result::Completed});
}

TEST_F(AdsManagerTest, ANoChanceDrawShowsNoInterstitial) {
    // The cap is 0, so only the draw can hold these back. Twenty tries make it unlikely that a
    // faulty draw passes by luck.
    for (int i = 0; i < 20; ++i) AdsManager::ShowInterstitialAd(Source::Interstitial, 0, 0);
    Seconds(1);
    EXPECT_EQ(Interstitials(), 0);
}

// The first request only loads the banner, which then stays hidden; later requests show it.
TEST_F(AdsManagerTest, TheFirstBannerRequestShowsNothing) {
    // The banner may not exist yet or may exist hidden; both count as not shown.
    auto shownBanner = [] {
        auto* banner = engine::Scenes::Persistent().Root().Find("AdBanner");
        return banner && banner->ActiveSelf();
    };
    // Hiding is allowed before anything has loaded, and the request after it, with its flag false,
    // doesn't load a banner either.
    AdsManager::HideBannerAd(Source::LoadingBanner, true);
    AdsManager::ShowBannerAd(Source::LoadingBanner, false);
    Frame(2);
    EXPECT_FALSE(IronSourceManager::isBannerLoaded);
    AdsManager::ShowBannerAd(Source::LoadingBanner, true);
    Frame(2);
    EXPECT_TRUE(IronSourceManager::isBannerLoaded);
    EXPECT_FALSE(shownBanner());
    AdsManager::ShowBannerAd(Source::LoadingBanner, true);
    EXPECT_TRUE(shownBanner());
    // A shown banner stays up across a scene load without a new request.
    engine::Scenes::LoadNow("Elsewhere");
    Frame();
    EXPECT_TRUE(shownBanner());
    AdsManager::HideBannerAd(Source::LoadingBanner, true);
    EXPECT_FALSE(shownBanner());
}

}  // namespace
