/*
 * Starts the AppsFlyer agent from the first component whose Start runs, using settings filled in
 * through Describe.
 */
#include "QuorvexAppsFlyer.h"

#include "engine/core/Log.h"
#include "services/AnalyticsService.h"

namespace Quorvex::Analytics {

ENGINE_TYPE(QuorvexAppsFlyer);

void QuorvexAppsFlyer::Describe(engine::Fields<QuorvexAppsFlyer>& fields) {
    fields("devKey", &QuorvexAppsFlyer::devKey)("appID", &QuorvexAppsFlyer::appID);
}

void QuorvexAppsFlyer::Start() {
    if (Instance) return;
    // Claimed before the agent is looked up, so a second component returns early even if no agent
    // exists or starting it failed.
    Instance = this;
    auto* agent = services::AnalyticsServices::AppsFlyer();
    if (!agent) return;
    try {
        agent->InitSDK(devKey, appID);
        agent->StartSDK();
    } catch (const std::exception& error) {
        engine::Log::Warning("QuorvexAppsFlyer: {}", error.what());
    }
}

void QuorvexAppsFlyer::OnDestroy() {
    // A duplicate that never became the instance must not clear it.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Quorvex::Analytics
