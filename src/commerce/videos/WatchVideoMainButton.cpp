/*
 * Shows whether the next free video is ready, by a badge and a wiggling icon. At start the main
 * button compares the saved date with the clock and shows or hides the badge. Hiding it also
 * raises the rotater's event, which ends the wiggle routine that the rotater may have started at
 * wake.
 */
#include "WatchVideoMainButton.h"

#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace commerce {

ENGINE_TYPE(WatchVideoMainButton);
ENGINE_TYPE(WatchVideoRotater);
ENGINE_TYPE(RewatchButtonHandler);

namespace {

using shell::QuorvexLerpLikePro;

constexpr const char* kWaitingVideos = "1";

// Turns an object about the view axis by some degrees from where it stands now.
engine::Routine Turn(engine::Object& object, float degrees, float seconds) {
    // The turn runs over many frames, so the object is held by a Ref and tested at each step in
    // case it is gone by then.
    engine::Ref<engine::Object> target(object);
    auto turn = QuorvexLerpLikePro::LerpIEnumerator(
        seconds, QuorvexLerpLikePro::FromEulerDegrees(object.GetTransform().rotation), glm::vec3(0, 0, degrees),
        [target](shell::Quaternion rotation) {
            if (target) target->Edit().rotation = QuorvexLerpLikePro::EulerDegrees(rotation);
        });
    co_await std::move(turn);
}

}  // namespace

void WatchVideoMainButton::Awake() {
    notificationParentObject = GetObject().Find(kBadgePath);
    if (auto* icon = GetObject().Find(kIconPath)) watchButtonRotater = icon->Get<WatchVideoRotater>();
}

void WatchVideoMainButton::Start() {
    SetNotification(engine::Date::FromBinary(data::SaveManager::GetWatchVideoDate()));
}

void WatchVideoMainButton::SetNotification(engine::Date activationDate) {
    if (!notificationParentObject) return;
    // The exact moment counts as open: a date of 12:00:00 shows the badge at 12:00:00.
    if (engine::Clock::Now() >= activationDate) {
        notificationParentObject->SetActive(true);
        if (auto* count = notificationParentObject->FindInChildren<engine::Text>(true)) count->SetText(kWaitingVideos);
        return;
    }
    notificationParentObject->SetActive(false);
    if (watchButtonRotater) watchButtonRotater->OnLoadNotifier.Raise();
}

void WatchVideoRotater::Awake() {
    engine::Object* parent = GetObject().Parent();
    // The holder that rocks is the icon's grandparent, while the badge is looked up under the
    // parent, beside the icon.
    parentTransform = parent ? parent->Parent() : nullptr;
    notificationParentObject = parent ? parent->Find(kBadgeName) : nullptr;
    OnLoadNotifier.Add(this, &WatchVideoRotater::StopWiggle);
    // The badge is checked only here, so showing it later does not start the wiggle.
    if (notificationParentObject && notificationParentObject->ActiveSelf())
        rotateCoroutine = StartRoutine(RotateObject());
}

void WatchVideoRotater::OnDestroy() {
    OnLoadNotifier.RemoveAll();
}

void WatchVideoRotater::StopWiggle() {
    StopRoutine(rotateCoroutine);
}

engine::Routine WatchVideoRotater::RotateObject() {
    // Each round undoes its own turns, the icon by -20 then +20 degrees and the holder by -5 then
    // +5, so no tilt builds up. With a holder the turns take 0.1 + 0.1 + 0.1 + 0.3 = 0.6 seconds,
    // then comes a rest of 1 second.
    for (;;) {
        co_await Turn(GetObject(), -kIconDegrees, kQuickTurnSeconds);
        co_await engine::NextFrame();
        // Without a grandparent the holder's turns are skipped and the icon still wiggles.
        if (parentTransform) co_await Turn(*parentTransform, -kHolderDegrees, kQuickTurnSeconds);
        co_await engine::NextFrame();
        if (parentTransform) co_await Turn(*parentTransform, kHolderDegrees, kQuickTurnSeconds);
        co_await engine::NextFrame();
        co_await Turn(GetObject(), kIconDegrees, kReturnSeconds);
        co_await engine::Seconds(kRestSeconds);
    }
}

void RewatchButtonHandler::Awake() {
    button = GetObject().Get<engine::Button>();
}

void RewatchButtonHandler::Start() {
    if (GetObject().ActiveSelf()) GetObject().SetActive(false);
}

}  // namespace commerce
