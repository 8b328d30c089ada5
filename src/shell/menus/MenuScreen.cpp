/*
 * Fades a screen through its canvas group, by a real-time tween or at once when the fade is 0.
 * Show and Hide both cancel a running fade first, which drops that fade's callback and raises
 * FadeCancelled in its place. OnShow and OnHide run as a fade begins, but after the callback when
 * there is no fade.
 */
#include "MenuScreen.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace shell {

ENGINE_TYPE(MenuScreen);

void MenuScreen::Awake() {
    rectXfm = GetObject();
    canvasGroup = GetObject().Get<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = GetObject().Add<engine::CanvasGroup>();
    // Starting transparent and unclickable gives the first Show something to fade in from.
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
}

void MenuScreen::SetInteractable(bool interactable) {
    canvasGroup->interactable = interactable;
    // Controls show their disabled tint only when told that the group changed.
    for (auto* control : GetObject().FindAllInChildren<engine::Selectable>()) control->RefreshTint();
}

void MenuScreen::OnDestroy() {
    CancelFade();
}

void MenuScreen::CancelFade() {
    posTween.Kill();
    // Without a running fade there is no callback to lose, so nobody is told. The tween is killed
    // before the event goes out, so listeners already find IsFading false.
    if (!alphaTween.Active()) return;
    alphaTween.Kill();
    FadeCancelled.Raise(this);
}

void MenuScreen::StopParticles() {
    for (auto* particles : GetObject().FindAllInChildren<engine::ParticleSystem>()) particles->StopAndClear();
}

void MenuScreen::Show(float fade, TransitionDirection, Callback callback) {
    GetObject().SetActive(true);
    CancelFade();
    if (fade != 0) {
        alphaTween =
            engine::TweenAlpha(*canvasGroup, 1, fade).SetRealTime().OnComplete([this, callback = std::move(callback)] {
                SetInteractable(true);
                if (callback) callback();
            });
    } else {
        canvasGroup->alpha = 1;
        SetInteractable(true);
        if (callback) callback();
    }
    OnShow();
    // Its sprites rasterise on the workers while it fades in.
    engine::Image::PrepareShowing(GetObject());
}

void MenuScreen::Hide(float fade, TransitionDirection, Callback callback) {
    CancelFade();
    StopParticles();
    if (fade != 0) {
        alphaTween =
            engine::TweenAlpha(*canvasGroup, 0, fade).SetRealTime().OnComplete([this, callback = std::move(callback)] {
                // The object stays active until the fade has ended, since switching it off sooner
                // would make it vanish at once.
                GetObject().SetActive(false);
                canvasGroup->interactable = false;
                if (callback) callback();
            });
    } else {
        canvasGroup->alpha = 0;
        GetObject().SetActive(false);
        canvasGroup->interactable = false;
        if (callback) callback();
    }
    OnHide();
}

}  // namespace shell
