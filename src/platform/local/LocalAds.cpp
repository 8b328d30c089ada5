/*
 * Raises the events of rewarded videos, interstitials and banners, and shows their templates under
 * the persistent root. Loading and showing adverts is posted through Answer, so their events come
 * from posted work and not from inside the call that asked. A playing advert passes from LocalAds
 * to an overlay's Play and comes back through the ended callback, which posts the closing events.
 * Init has to come before any advert, and an interstitial has to be loaded before each showing.
 * All overlays share one static list that decides which of them owns the back key.
 */
#include "LocalAds.h"

#include "ScriptedOutcomes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::AdsError;

ENGINE_TYPE(LocalAdOverlay);

namespace {

constexpr int kNoFillCode = 509;
constexpr int kShowFailedCode = 520;
constexpr int kNotInitializedCode = 508;
constexpr const char* kRewardName = "Reward";
constexpr int kRewardAmount = 1;

bool Is(const std::string& outcome, std::string_view expected) {
    return outcome == expected;
}

// The outcomes under which showing fails. Loading an interstitial refuses only "unavailable", so
// under "fail" it loads and then cannot be shown.
bool NothingToShow(const std::string& outcome) {
    return Is(outcome, "unavailable") || Is(outcome, "fail");
}

}  // namespace

// Overlays live under the persistent root and may still be playing, so their ended callbacks test
// this flag before touching the service.
LocalAds::~LocalAds() {
    life_->alive = false;
}

std::string LocalAds::Outcome() {
    return ScriptedOutcomes::Get(kServiceName);
}

void LocalAds::Answer(std::function<void()> answer) {
    services::ServiceAnswers::Post(std::move(answer), life_);
}

void LocalAds::ValidateIntegration() {
    engine::Log::Info("LocalAds: the integration is complete");
}

// An empty key is only warned about; the adverts start all the same.
void LocalAds::Init(const std::string& appKey) {
    if (appKey.empty()) engine::Log::Warning("LocalAds: started without an application key");
    initialized_ = true;
    Answer([this] { Events().RewardedVideoAvailabilityChanged.Raise(IsRewardedVideoAvailable()); });
}

void LocalAds::SetAdaptersDebug(bool enabled) {
    engine::Log::Info("LocalAds: adapter debugging {}", enabled ? "on" : "off");
}

void LocalAds::OnApplicationPause(bool isPaused) {
    engine::Log::Info("LocalAds: the app is {}", isPaused ? "paused" : "resumed");
}

// Under "fail" this still says yes, and the failure comes when the video is asked for.
bool LocalAds::IsRewardedVideoAvailable() {
    return initialized_ && !Is(Outcome(), "unavailable");
}

void LocalAds::ShowRewardedVideo(const std::string& placement) {
    Answer([this, placement] { PlayVideo(placement); });
}

// A watched video raises opened, impression, started, ended, rewarded, closed, in that order.
// Under "skip" it is opened, impression, closed, with no overlay and no reward.
void LocalAds::PlayVideo(const std::string& placement) {
    // Read once, so a script changed during the video does not alter how it ends.
    const std::string outcome = Outcome();
    const auto* overlay = engine::SceneFiles::LoadTemplate(kVideoTemplate);
    if (!initialized_ || NothingToShow(outcome) || !overlay) {
        engine::Log::Info("LocalAds: no video for {}", placement);
        Events().RewardedVideoAdShowFailed.Raise(AdsError{kShowFailedCode, "no video can be shown for " + placement});
        return;
    }
    Events().RewardedVideoAdOpened.Raise();
    ReportImpression("rewarded_video");
    if (Is(outcome, "skip")) {
        Events().RewardedVideoAdClosed.Raise();
        return;
    }
    Events().RewardedVideoAdStarted.Raise();
    const services::AdsReward reward{placement, kRewardName, kRewardAmount};
    const bool closeFirst = Is(outcome, "close-first");
    // Called by the overlay, perhaps after this service is gone, so the flag is captured by itself
    // and tested before anything else. The events are posted, which keeps their handlers out of
    // the overlay's End.
    auto ended = [this, life = life_, reward, closeFirst](bool watched) {
        if (!life->alive) return;
        Answer([this, reward, watched, closeFirst] {
            auto& events = Events();
            // Closed early: no ended event and no reward.
            if (!watched) return events.RewardedVideoAdClosed.Raise();
            events.RewardedVideoAdEnded.Raise();
            if (closeFirst) {
                events.RewardedVideoAdClosed.Raise();
                // The second event of the pair gets a post of its own, in either order, so a
                // handler has to cope with work running between close and reward.
                Answer([this, reward] { Events().RewardedVideoAdRewarded.Raise(reward); });
                return;
            }
            events.RewardedVideoAdRewarded.Raise(reward);
            Answer([this] { Events().RewardedVideoAdClosed.Raise(); });
        });
    };
    engine::Object& made = engine::SceneFiles::Instantiate(*overlay, engine::Scenes::Persistent().Root());
    if (auto* advert = made.Get<LocalAdOverlay>()) advert->Play(std::move(ended), Is(outcome, "silent"));
}

void LocalAds::LoadInterstitial() {
    Answer([this] {
        const std::string outcome = Outcome();
        if (!initialized_) return Events().InterstitialAdLoadFailed.Raise(AdsError{kNotInitializedCode, "not started"});
        if (Is(outcome, "unavailable"))
            return Events().InterstitialAdLoadFailed.Raise(AdsError{kNoFillCode, "no interstitial to load"});
        // Set before the event, so a handler of it already finds the interstitial ready.
        interstitialLoaded_ = true;
        Events().InterstitialAdReady.Raise();
    });
}

bool LocalAds::IsInterstitialReady() {
    return interstitialLoaded_ && !Is(Outcome(), "unavailable");
}

void LocalAds::ShowInterstitial() {
    Answer([this] { PlayInterstitial(); });
}

// Initialisation needs no test here, since the loaded flag is set only after it. A failed showing
// returns before the flag is cleared, so it can be tried again without another load.
void LocalAds::PlayInterstitial() {
    const std::string outcome = Outcome();
    const auto* overlay = engine::SceneFiles::LoadTemplate(kInterstitialTemplate);
    if (!interstitialLoaded_ || NothingToShow(outcome) || !overlay) {
        Events().InterstitialAdShowFailed.Raise(AdsError{kShowFailedCode, "no interstitial can be shown"});
        return;
    }
    // A shown interstitial is used up; the next one has to be loaded.
    interstitialLoaded_ = false;
    Events().InterstitialAdOpened.Raise();
    Events().InterstitialAdShowSucceeded.Raise();
    ReportImpression("interstitial");
    if (Is(outcome, "skip")) {
        Events().InterstitialAdClosed.Raise();
        return;
    }
    // Whether it was watched does not matter here: playing out and closing early both raise the
    // one closed event.
    auto ended = [this, life = life_](bool) {
        if (life->alive) Answer([this] { Events().InterstitialAdClosed.Raise(); });
    };
    engine::Object& made = engine::SceneFiles::Instantiate(*overlay, engine::Scenes::Persistent().Root());
    if (auto* advert = made.Get<LocalAdOverlay>()) advert->Play(std::move(ended), Is(outcome, "silent"));
}

// Size and position are ignored; the template decides both. The strip is made hidden on the first
// load and reused by later ones, each of which reports loaded again.
void LocalAds::LoadBanner(services::BannerSize, services::BannerPosition) {
    Answer([this] {
        const auto* strip = engine::SceneFiles::LoadTemplate(kBannerTemplate);
        if (!initialized_ || NothingToShow(Outcome()) || !strip)
            return Events().BannerAdLoadFailed.Raise(AdsError{kNoFillCode, "no banner to load"});
        if (!banner_) {
            banner_ = &engine::SceneFiles::Instantiate(*strip, engine::Scenes::Persistent().Root());
            banner_->SetActive(false);
        }
        Events().BannerAdLoaded.Raise();
    });
}

// Does nothing before the banner is loaded, and the wish is not remembered: the strip starts
// hidden, so this has to be called after the load.
void LocalAds::DisplayBanner() {
    if (banner_) banner_->SetActive(true);
}

void LocalAds::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

// The impression is a local passed by address, so a handler must copy what it wants to keep.
void LocalAds::ReportImpression(const char* adUnit) {
    const services::AdsImpression impression{kNetworkName, adUnit, kNetworkName, 0.0};
    Events().ImpressionDataReady.Raise(&impression);
}

void LocalAdOverlay::Describe(engine::Fields<LocalAdOverlay>& fields) {
    fields("seconds", &LocalAdOverlay::seconds)("progress", &LocalAdOverlay::progress);
    fields.Call("Close", &LocalAdOverlay::Close);
}

void LocalAdOverlay::Play(Ended ended, bool endless) {
    onEnded = std::move(ended);
    start = engine::Clock::UtcNow();
    // Like an advert's own window, it takes the back key from the game while it is up.
    showing.emplace_back(this);
    GiveBackKeyToTheTopmost();
    if (!endless) StartRoutine(PlayToTheEnd());
}

// Progress comes from the wall clock and not from counted frames: 1.5 of 3 seconds fills half, and
// a stall makes the bar jump instead of lengthening the advert. The bar is set before the test, so
// the last step is drawn too.
engine::Routine LocalAdOverlay::PlayToTheEnd() {
    for (;;) {
        const double played = std::chrono::duration<double>(engine::Clock::UtcNow() - start).count();
        if (progress) progress->SetFillAmount(static_cast<float>(played / seconds));
        if (played >= seconds) break;
        co_await engine::NextFrame();
    }
    End(true);
}

// The list is in order of showing. With A and then B up, B has the key; when B ends it returns to
// A, and with none left the taker is cleared.
void LocalAdOverlay::GiveBackKeyToTheTopmost() {
    std::erase_if(showing, [](const engine::Ref<LocalAdOverlay>& advert) { return !advert; });
    if (showing.empty()) return engine::Input::SetBackTaker(nullptr, nullptr);
    LocalAdOverlay* top = showing.back().Get();
    // The callback holds a plain pointer, so the overlay's life flag is registered along with it.
    engine::Input::SetBackTaker([top] { top->Close(); }, top->LifeFlag());
}

void LocalAdOverlay::Close() {
    End(false);
}

// Playing out and the close button both end here; whichever comes second meets the destroy request
// and returns, so the end is reported once.
void LocalAdOverlay::End(bool watched) {
    if (DestroyRequested() || GetObject().DestroyRequested()) return;
    auto ended = std::move(onEnded);
    onEnded = nullptr;
    // This overlay has to leave the list before the key is given back, or as the last entry it
    // would receive the key again.
    std::erase_if(showing,
                  [this](const engine::Ref<LocalAdOverlay>& advert) { return !advert || advert.Get() == this; });
    GiveBackKeyToTheTopmost();
    engine::Destroy(GetObject());
    if (ended) ended(watched);
}

}  // namespace local
