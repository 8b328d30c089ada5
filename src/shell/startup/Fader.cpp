/*
 * Clears the cover of a scene either by itself, through Start and FadeOut, or on request, through
 * HoldOnLoadingLook and later Uncover. The holding flag decides between the two, and both ways end
 * by switching the object off.
 */
#include "Fader.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace shell {

ENGINE_TYPE(Fader);

void Fader::Start() {
    faderImage = GetObject().Get<engine::Image>();
    // A hold asked for before Start runs keeps the automatic fade from starting at all.
    if (!faderImage || holding) return;
    fadeColor = faderImage->color;
    StartRoutine(FadeOut());
}

engine::Routine Fader::FadeOut() {
    co_await engine::NextFrame();
    engine::TweenAlpha(*faderImage, 0, kFadeSeconds, engine::Ease::Linear).SetRealTime();
    co_await engine::RealSeconds(kFadeSeconds);
    GetObject().SetActive(false);
}

void Fader::HoldOnLoadingLook() {
    if (!loadingLook || holding) return;
    holding = true;
    // A FadeOut still waiting would otherwise switch this object off in the middle of the hold.
    StopAllRoutines();
    if (auto* image = GetObject().Get<engine::Image>()) image->color.a = 0;
    loadingLook->alpha = 1;
    loadingLook->GetObject().SetActive(true);
}

void Fader::Uncover() {
    if (!holding) return;
    holding = false;
    StartRoutine(FadeOutLoadingLook());
}

engine::Routine Fader::FadeOutLoadingLook() {
    if (loadingLook) {
        engine::TweenAlpha(*loadingLook, 0, kLoadingFadeSeconds, engine::Ease::Linear).SetRealTime();
        co_await engine::RealSeconds(kLoadingFadeSeconds);
    }
    GetObject().SetActive(false);
}

}  // namespace shell
