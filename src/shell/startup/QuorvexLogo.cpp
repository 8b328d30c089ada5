/*
 * Requests the next scene as soon as the component starts, and offers a second way by name that
 * fades the cover out before requesting the same scene. Awake finds the cover by its object name
 * and accepts that it may be absent.
 */
#include "QuorvexLogo.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace shell {

ENGINE_TYPE(QuorvexLogo);

void QuorvexLogo::Describe(engine::Fields<QuorvexLogo>& fields) {
    fields.Call("StartCrossFadeIn", &QuorvexLogo::StartCrossFadeIn);
}

void QuorvexLogo::Awake() {
    loadingText = GetObject().Find("LoadingText");
    auto* fader = GetObject().Find("Fader");
    faderImage = fader ? fader->Get<engine::Image>() : nullptr;
    if (faderImage) fadeColor = faderImage->color;
}

void QuorvexLogo::Start() {
    engine::Scenes::Load(kNextScene);
}

void QuorvexLogo::StartCrossFadeIn() {
    // The load hangs on the tween's completion, so without an image it has to be requested
    // directly.
    if (!faderImage) return engine::Scenes::Load(kNextScene);
    engine::TweenAlpha(*faderImage, 0, kCrossFadeSeconds, engine::Ease::Linear).OnComplete([] {
        engine::Scenes::Load(kNextScene);
    });
}

}  // namespace shell
