#include "LoadingScreen.h"

#include "commerce/ads/AdsManager.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/menus/MenuSystem.h"

namespace shell {

ENGINE_TYPE(LoadingScreen);
ENGINE_TYPE(LoadingKickEffect);
ENGINE_TYPE(LoadingKickEffectManager);

namespace {

constexpr const char* kLoadingBarPath = "LoadingBarContainer/LoadingBar";
constexpr const char* kGeneralSection = "general";
using commerce::AdsManager;
const glm::vec3 kRestScale{1, 1, 1};

// Whether the object is switched on all the way up to the ancestor, which itself may still be waking.
bool ShownBelow(const engine::Object& object, const engine::Object& ancestor) {
    for (const engine::Object* at = &object; at && at != &ancestor; at = at->Parent())
        if (!at->ActiveSelf()) return false;
    return true;
}

// Whether the remote configuration allows the banner; without it, no banner.
bool BannerAllowed() {
    const auto general = data::RemoteConfigContainer::GetConfig<data::GeneralConfig>(kGeneralSection);
    return general && general->AdConfig && general->AdConfig->isBannerActive;
}

}  // namespace

void LoadingScreen::Awake() {
    PopUpMenu::Awake();
    menuSystem = GetObject().FindInParents<MenuSystem>();
    if (auto* bar = GetObject().Find(kLoadingBarPath)) loadingBar = bar->Get<engine::Image>();
    if (!loadingBar) engine::Log::Error("LoadingScreen: no image at {}", kLoadingBarPath);
}

void LoadingScreen::OnEnable() {
    // The menu stack switches every screen off as the scene starts: only a real showing asks for
    // the banner, so that one kept up across the scene load stays.
    bannerAsked = menuSystem && menuSystem->IsInitialized();
    if (bannerAsked) {
        isBannerActive = BannerAllowed();
        AdsManager::ShowBannerAd(AdsManager::ShowAdSourceType::LoadingBanner, isBannerActive);
    }
    if (!loadingBar) return;
    loadingBar->SetFillAmount(kStartFill);
    filling = StartRoutine(FillTheBar(kFillSeconds));
}

void LoadingScreen::OnDisable() {
    StopRoutine(filling);
    if (bannerAsked && !blockHide)
        AdsManager::HideBannerAd(AdsManager::ShowAdSourceType::LoadingBanner, isBannerActive);
    bannerAsked = false;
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
