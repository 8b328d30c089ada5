/*
 * Builds the Flurry agent from the first component whose Start runs, with the API key that
 * Describe exposes as a setting.
 */
#include "QuorvexFlurry.h"

#include "engine/core/Log.h"
#include "services/AnalyticsService.h"

namespace Quorvex::Analytics {

ENGINE_TYPE(QuorvexFlurry);

void QuorvexFlurry::Describe(engine::Fields<QuorvexFlurry>& fields) {
    fields("FLURRY_API_KEY", &QuorvexFlurry::FLURRY_API_KEY);
}

void QuorvexFlurry::Start() {
    if (Instance) return;
    // Taken before the lookup and the build, so while this component lives no other repeats the
    // attempt, even after a failure.
    Instance = this;
    engine::Log::Info("QuorvexFlurry: Initialize Flurry");
    auto* agent = services::AnalyticsServices::Flurry();
    if (!agent) return;
    services::FlurryAgent::Options options;
    options.crashReporting = true;
    options.logging = true;
    options.logLevel = "Verbose";
    try {
        agent->Build(FLURRY_API_KEY, options);
    } catch (const std::exception& error) {
        engine::Log::Warning("QuorvexFlurry: {}", error.what());
    }
}

void QuorvexFlurry::OnDestroy() {
    // Only the owner gives the place up; a destroyed duplicate leaves it alone.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Quorvex::Analytics
