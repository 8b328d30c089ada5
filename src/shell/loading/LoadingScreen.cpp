#include "LoadingScreen.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace shell {

ENGINE_TYPE(LoadingScreen);
ENGINE_TYPE(LoadingKickEffect);
ENGINE_TYPE(LoadingKickEffectManager);

namespace {

constexpr const char* kLoadingBarPath = "LoadingBarContainer/LoadingBar";
const glm::vec3 kRestScale{1, 1, 1};

// Whether the object is switched on all the way up to the ancestor, which itself may still be waking.
bool ShownBelow(const engine::Object& object, const engine::Object& ancestor) {
    for (const engine::Object* at = &object; at && at != &ancestor; at = at->Parent())
        if (!at->ActiveSelf()) return false;
    return true;
}

}  // namespace

void LoadingScreen::Awake() {
    PopUpMenu::Awake();
    if (auto* bar = GetObject().Find(kLoadingBarPath)) loadingBar = bar->Get<engine::Image>();
    if (!loadingBar) engine::Log::Error("LoadingScreen: no image at {}", kLoadingBarPath);
}

void LoadingScreen::OnEnable() {
    if (!loadingBar) return;
    loadingBar->SetFillAmount(kStartFill);
    filling = StartRoutine(FillTheBar(kFillSeconds));
}

void LoadingScreen::OnDisable() {
    StopRoutine(filling);
}

engine::Routine LoadingScreen::FillTheBar(float overTime) {
    const double start = engine::Time::Now();
    while (engine::Time::Now() < start + overTime) {
        const float elapsed = static_cast<float>(engine::Time::Now() - start);
        const float fill = loadingBar->fillAmount;
        loadingBar->SetFillAmount(fill + (1 - fill) * elapsed / overTime);
        co_await engine::NextFrame();
    }
}

void LoadingKickEffect::KickEffect() {
    engine::TweenScale(*this, kRestScale * kKickScale, kKickSeconds, engine::Ease::Kick).OnComplete([this] {
        GetObject().SetScale(kRestScale);
    });
}

void LoadingKickEffectManager::Awake() {
    // The children are not yet active in the hierarchy while their parent wakes.
    for (auto* dot : GetObject().FindAllInChildren<LoadingKickEffect>(true))
        if (ShownBelow(dot->GetObject(), GetObject())) dotsArray.emplace_back(dot);
}

void LoadingKickEffectManager::OnEnable() {
    kicking = StartRoutine(KickTheDots());
}

void LoadingKickEffectManager::OnDisable() {
    StopRoutine(kicking);
    for (auto& dot : dotsArray)
        if (dot) dot->GetObject().SetScale(kRestScale);
}

engine::Routine LoadingKickEffectManager::KickTheDots() {
    for (;;) {
        for (auto& dot : dotsArray) {
            if (dot) dot->KickEffect();
            co_await engine::RealSeconds(kKickInterval);
        }
        co_await engine::RealSeconds(kKickInterval);
    }
}

}  // namespace shell
