#pragma once
// The persistent start-up of the analytics: one subscriber per service on the broadcaster.

#include <memory>

#include "AdjustAnalyticsSubscriber.h"
#include "AppsFlyerAnalyticsSubscriber.h"
#include "FacebookAnalyticsSubscriber.h"
#include "FirebaseAnalyticsSubscriber.h"
#include "FlurryAnalyticsSubscriber.h"
#include "GameAnalyticsSubscriber.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Scene;
}

namespace Quorvex::Analytics {

// Creates the subscribers in the order in which every broadcast reaches the services, and
// reports each scene load from then on. It belongs in the first scene; the first instance keeps
// its object across scene loads and a later one destroys itself. Destroyed, it takes its
// handlers and its scene-load listener with it.
class AnalyticsInitializer : public engine::Component {
public:
    static inline AnalyticsInitializer* Instance = nullptr;

    std::unique_ptr<FacebookAnalyticsSubscriber> quorvexFacebookAnalytics;
    std::unique_ptr<FirebaseAnalyticsSubscriber> quorvexFirebaseAnalytics;
    std::unique_ptr<GameAnalyticsSubscriber> quorvexGameAnalytics;
    std::unique_ptr<AppsFlyerAnalyticsSubscriber> quorvexAppsFlyerAnalytics;
    std::unique_ptr<FlurryAnalyticsSubscriber> quorvexFlurryAnalytics;
    std::unique_ptr<AdjustAnalyticsSubscriber> quorvexAdjustAnalytics;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    template <class T>
    static std::unique_ptr<T> Started() {
        auto subscriber = std::make_unique<T>();
        subscriber->Init();
        return subscriber;
    }
    void OnSceneLoaded(engine::Scene& scene);
};

}  // namespace Quorvex::Analytics
