/*
 * Waits for the dependency check and then switches crash collection on. Start hands
 * DependenciesChecked to the checker as a callback; without a checker or a backend, nothing is
 * switched on.
 */
#include "CrashlyticsInitializer.h"

#include "engine/core/Log.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"
#include "services/AnalyticsService.h"

namespace Quorvex::Analytics {

ENGINE_TYPE(CrashlyticsInitializer);

void CrashlyticsInitializer::Start() {
    auto* checker = online::QuorvexFirebaseDependencyChecker::Instance();
    if (!checker) return;
    // The callback captures this and may run later, so the component's life flag is passed along
    // with it.
    checker->CheckAndFixDependenciesAsync([this](services::DependencyStatus status) { DependenciesChecked(status); },
                                          false, LifeFlag());
}

void CrashlyticsInitializer::DependenciesChecked(services::DependencyStatus status) {
    if (status != services::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: {}", services::NameOf(status));
        return;
    }
    auto* backend = services::AnalyticsServices::Firebase();
    if (!backend) return;
    try {
        backend->SetCrashlyticsCollectionEnabled(true);
    } catch (const std::exception& error) {
        // This callback runs outside any Guard, so the exception is caught here.
        engine::Log::Warning("CrashlyticsInitializer: {}", error.what());
    }
}

}  // namespace Quorvex::Analytics
