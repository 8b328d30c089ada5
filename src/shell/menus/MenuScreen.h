#pragma once
// The base of every screen of the menu stack: it fades its whole subtree in and out.

#include <functional>

#include "engine/animation/Tweens.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace shell {

// Which way the stack is moving when it shows or hides a screen.
enum class TransitionDirection { Forward, Back };

// One screen, addressed by the name of its object. Only the menu stack shows and hides it; a
// subclass adds what the screen does in OnShow and OnHide. The fades run in real time, so screens
// fade while the game is paused. A screen stays clickable while it fades out and becomes clickable
// only at the end of a fade-in.
class MenuScreen : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Raised when a fade is cut short by another Show or Hide (or the screen goes) before its
    // callback ran: that callback will never run.
    engine::Event<MenuScreen*> FadeCancelled;

    static void Describe(engine::Fields<MenuScreen>& fields) { fields("answersBackKey", &MenuScreen::answersBackKey); }

    virtual void Show(float fade, TransitionDirection direction, Callback callback);
    virtual void OnShow() {}
    virtual void Hide(float fade, TransitionDirection direction, Callback callback);
    virtual void OnHide() {}

    engine::CanvasGroup& CanvasGroup() const { return *canvasGroup; }
    // The screen's own rectangle, for a subclass that slides the screen as it shows or hides.
    engine::Object* RectXfm() const { return rectXfm.Get(); }
    bool IsFading() const { return alphaTween.Active(); }
    // A screen that answers the back key itself (the mini-game pauses on it); the stack leaves it be.
    bool AnswersBackKey() const { return answersBackKey; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // A movement of the screen that a subclass may run; every show and hide cuts it short.
    engine::Tween posTween;

private:
    void SetInteractable(bool interactable);
    void CancelFade();
    void StopParticles();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> rectXfm;
    engine::Tween alphaTween;
    bool answersBackKey = false;
};

}  // namespace shell

ENGINE_ENUM(shell::TransitionDirection, "Forward", "Back");
