/*
 * Builds the analytics subscribers and ties them to one object that survives scene changes. Start
 * claims the static Instance, starts the subscribers and only then listens for scene loads, so
 * their handlers are in place before the first report. OnDestroy undoes this for the holder of
 * Instance alone.
 */
#include "AnalyticsInitializer.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Quorvex::Analytics {

ENGINE_TYPE(AnalyticsInitializer);

void AnalyticsInitializer::Start() {
    // A later copy returns before it creates a subscriber, so no service gets an event twice.
    if (Instance) {
        engine::Destroy(GetObject());
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    quorvexFacebookAnalytics = Started<FacebookAnalyticsSubscriber>();
    quorvexFirebaseAnalytics = Started<FirebaseAnalyticsSubscriber>();
    quorvexGameAnalytics = Started<GameAnalyticsSubscriber>();
    quorvexAppsFlyerAnalytics = Started<AppsFlyerAnalyticsSubscriber>();
    quorvexFlurryAnalytics = Started<FlurryAnalyticsSubscriber>();
    quorvexAdjustAnalytics = Started<AdjustAnalyticsSubscriber>();
    engine::Scenes::OnLoaded.Add(this, &AnalyticsInitializer::OnSceneLoaded);
}

void AnalyticsInitializer::OnDestroy() {
    // Without this test a rejected copy, on being destroyed, would clear the survivor's Instance.
    if (Instance != this) return;
    Instance = nullptr;
    engine::Scenes::OnLoaded.Remove(this, &AnalyticsInitializer::OnSceneLoaded);
    for (AnalyticsSubscriber* subscriber : std::initializer_list<AnalyticsSubscriber*>{
             quorvexFacebookAnalytics.get(), quorvexFirebaseAnalytics.get(), quorvexGameAnalytics.get(),
             quorvexAppsFlyerAnalytics.get(), quorvexFlurryAnalytics.get()})
        if (subscriber) subscriber->Destroy();
}

void AnalyticsInitializer::OnSceneLoaded(engine::Scene& scene) {
    AnalyticsBroadcaster::LogCustomEvent("Scene_Loaded", scene.Name(), 1);
}

}  // namespace Quorvex::Analytics
