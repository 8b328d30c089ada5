/*
 * Runs two timers on the fixed step: the long one triggers an upload, the short one saves the long
 * one's count. Start claims the single running slot, restores the saved count and registers Step;
 * OnDestroy undoes both claims.
 */
#include "FirebaseRemoteTimeChecker.h"

#include <fmt/format.h>

#include "SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"

namespace data {

namespace {

// The object's address keeps the name unique among living timers and lets OnDestroy build the same
// name again.
std::string StepName(const void* timer) {
    return fmt::format("remote upload timer {}", timer);
}

}  // namespace

ENGINE_TYPE(FirebaseRemoteTimeChecker);

void FirebaseRemoteTimeChecker::Start() {
    if (running && running != this) {
        engine::Destroy(GetObject());
        return;
    }
    running = this;
    innerTimerSeconds = 0;
    firebaseAuthentication = online::QuorvexFirebaseAuthentication::instance;
    remoteTimerSeconds = SaveManager::GetRemoteTimerDelta();
    engine::Log::Info("FirebaseRemoteTimeChecker - Start - RemoteTimer : {}", remoteTimerSeconds);
    stepping = true;
    // The captured life flag is tested before the object is touched, in case the step is called
    // after its end.
    engine::Engine::AddStep(engine::Phase::FixedStep, StepName(this), [this, life = LifeFlag()] {
        if (life->alive) Step(engine::Time::FixedDelta());
    });
}

void FirebaseRemoteTimeChecker::OnDestroy() {
    // A duplicate that gave up in Start registered no step and does not own the slot, so the first
    // timer runs on.
    if (stepping) engine::Engine::RemoveStep(StepName(this));
    stepping = false;
    if (running == this) running = nullptr;
}

void FirebaseRemoteTimeChecker::Step(float seconds) {
    if (DestroyRequested()) return;
    firebaseAuthentication = online::QuorvexFirebaseAuthentication::instance;
    if (!firebaseAuthentication || !firebaseAuthentication->HasUserInfo()) {
        engine::Destroy(GetObject());
        return;
    }
    innerTimerSeconds += seconds;
    remoteTimerSeconds += seconds;
    if (remoteTimerSeconds >= REMOTE_DURATION_SECONDS) {
        engine::Log::Info("FirebaseRemoteTimeChecker - Upload User Data");
        SaveManager::TryToUpload();
        remoteTimerSeconds = 0;
        SaveManager::SetRemoteTimerDelta(0);
    }
    // Bounds what a sudden end of the app loses to about a minute of counting.
    if (innerTimerSeconds >= INNER_DURATION_SECONDS) {
        SaveManager::SetRemoteTimerDelta(remoteTimerSeconds);
        innerTimerSeconds = 0;
        engine::Log::Info("FirebaseRemoteTimeChecker - (Remote Timer Duration: {})", remoteTimerSeconds);
    }
}

}  // namespace data
