#include "LocalAds.h"

#include "ScriptedOutcomes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::RewardedOutcome;

ENGINE_TYPE(LocalAdOverlay);

LocalAds::~LocalAds() {
    life_->alive = false;
}

bool LocalAds::IsRewardedVideoAvailable(const std::string&) {
    return ScriptedOutcomes::Get(kServiceName) != "unavailable";
}

void LocalAds::ShowRewardedVideo(const std::string& placement, std::function<void()> shown,
                                 std::function<void(RewardedOutcome)> ended) {
    services::ServiceAnswers::Post(
        [placement, shown = std::move(shown), ended = std::move(ended)]() mutable {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            engine::Scene* scene = engine::Scenes::Active();
            const auto* overlay = engine::SceneFiles::LoadTemplate(kOverlayTemplate);
            if (outcome == "fail" || outcome == "unavailable" || !scene || !overlay) {
                engine::Log::Info("LocalAds: no video for " + placement);
                if (ended) ended(RewardedOutcome::FailedToShow);
                return;
            }
            if (shown) shown();
            if (outcome == "skip") {
                if (ended) ended(RewardedOutcome::Closed);
                return;
            }
            engine::Object& made = engine::SceneFiles::Instantiate(*overlay, scene->Root());
            if (auto* advert = made.Get<LocalAdOverlay>()) advert->Play(std::move(ended), outcome == "silent");
        },
        life_);
}

void LocalAdOverlay::Describe(engine::Fields<LocalAdOverlay>& fields) {
    fields("seconds", &LocalAdOverlay::seconds)("progress", &LocalAdOverlay::progress);
    fields.Call("Close", &LocalAdOverlay::Close);
}

void LocalAdOverlay::Play(std::function<void(RewardedOutcome)> ended, bool endless) {
    onEnded = std::move(ended);
    if (!endless) StartRoutine(PlayToTheEnd());
}

engine::Routine LocalAdOverlay::PlayToTheEnd() {
    const double start = engine::Time::RealNow();
    for (;;) {
        const double played = engine::Time::RealNow() - start;
        if (progress) progress->SetFillAmount(static_cast<float>(played / seconds));
        if (played >= seconds) break;
        co_await engine::NextFrame();
    }
    End(RewardedOutcome::Rewarded);
}

void LocalAdOverlay::Close() {
    End(RewardedOutcome::Closed);
}

void LocalAdOverlay::End(RewardedOutcome outcome) {
    if (DestroyRequested() || GetObject().DestroyRequested()) return;
    auto ended = std::move(onEnded);
    onEnded = nullptr;
    engine::Destroy(GetObject());
    if (ended) services::ServiceAnswers::Post([ended = std::move(ended), outcome] { ended(outcome); });
}

}  // namespace local
