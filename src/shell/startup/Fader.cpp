#include "Fader.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace shell {

ENGINE_TYPE(Fader);

void Fader::Start() {
    faderImage = GetObject().Get<engine::Image>();
    if (!faderImage) return;
    fadeColor = faderImage->color;
    StartRoutine(FadeOut());
}

engine::Routine Fader::FadeOut() {
    co_await engine::NextFrame();
    engine::TweenAlpha(*faderImage, 0, kFadeSeconds, engine::Ease::Linear).SetRealTime();
    co_await engine::RealSeconds(kFadeSeconds);
    GetObject().SetActive(false);
}

}  // namespace shell
