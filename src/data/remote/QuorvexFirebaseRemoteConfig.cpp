/*
 * Fetches the remote configuration once the Firebase dependencies are ready and tells listeners
 * when new values can be read. Start asks the dependency checker, OnDependencies hands the
 * collected defaults to the service and starts the fetch, and FetchComplete activates the data and
 * raises OnRemoteDataFetch. Defaults must be added before the dependency answer arrives, because
 * that is when they are passed on. The lookups go straight to the service and give empty results
 * when there is none.
 */
#include "QuorvexFirebaseRemoteConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"
#include "services/RemoteConfigService.h"

namespace data {

ENGINE_TYPE(QuorvexFirebaseRemoteConfig);

using services::FetchFailureReason;
using services::FetchStatus;
using services::RemoteConfigService;
using services::TaskOutcome;

std::vector<std::string> QuorvexFirebaseRemoteConfig::GetKeysByPrefix(std::string_view prefix) {
    auto* service = RemoteConfigService::Get();
    return service ? service->KeysByPrefix(prefix) : std::vector<std::string>();
}

std::string QuorvexFirebaseRemoteConfig::GetValue(std::string_view key) {
    auto* service = RemoteConfigService::Get();
    return service ? service->Value(key) : std::string();
}

void QuorvexFirebaseRemoteConfig::AddDefault(const std::string& key, const std::string& value) {
    // Replacing the value in place keeps one entry per key, so the last value added for a key is
    // the one handed to the service.
    for (auto& entry : defaults)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    defaults.emplace_back(key, value);
}

void QuorvexFirebaseRemoteConfig::ResetDefaults() {
    defaults = {{"dummy", "FALSE"}};
}

void QuorvexFirebaseRemoteConfig::Start() {
    // A copy under a duplicate persistent root fetches nothing: the live one does.
    if (GetObject().DestroyRequestedInHierarchy()) return;
    auto* checker = online::QuorvexFirebaseDependencyChecker::Instance();
    if (!checker) return;
    // The callback captures this, so the life flag goes along to tie the call to this object's
    // lifetime.
    checker->CheckAndFixDependenciesAsync([this](services::DependencyStatus status) { OnDependencies(status); }, false,
                                          LifeFlag());
}

void QuorvexFirebaseRemoteConfig::OnDependencies(services::DependencyStatus status) {
    if (status != services::DependencyStatus::Available) {
        engine::Log::Error("QuorvexFirebaseRemoteConfig: Could not resolve all Firebase dependencies: {}",
                           services::NameOf(status));
        return;
    }
    auto* service = RemoteConfigService::Get();
    if (!service) {
        engine::Log::Error("QuorvexFirebaseRemoteConfig: this build has no remote configuration");
        return;
    }
    // Set before the fetch starts, so that the defaults are in place while it runs.
    service->SetDefaults(defaults);
    FetchDataAsync();
}

void QuorvexFirebaseRemoteConfig::FetchDataAsync() {
    engine::Log::Info("QuorvexFirebaseRemoteConfig: Fetching data...");
    // The callback holds its own copy of the flag and tests it before using this, since the object
    // may be destroyed before the fetch ends.
    auto life = LifeFlag();
    RemoteConfigService::Get()->Fetch([this, life](TaskOutcome outcome) {
        if (life->alive) FetchComplete(outcome);
    });
}

void QuorvexFirebaseRemoteConfig::FetchComplete(TaskOutcome outcome) {
    if (outcome == TaskOutcome::Canceled)
        engine::Log::Info("QuorvexFirebaseRemoteConfig: Fetch canceled.");
    else if (outcome == TaskOutcome::Faulted)
        engine::Log::Info("QuorvexFirebaseRemoteConfig: Fetch encountered an error.");
    else
        engine::Log::Info("QuorvexFirebaseRemoteConfig: Fetch completed successfully!");

    // The outcome above is only logged; what happens next depends on the status the service
    // reports.
    RemoteConfigService& service = *RemoteConfigService::Get();
    const services::FetchInfo info = service.LastFetch();
    switch (info.status) {
        case FetchStatus::Pending:
            engine::Log::Info("QuorvexFirebaseRemoteConfig: Latest Fetch call still pending.");
            break;
        case FetchStatus::Failure:
            if (info.reason == FetchFailureReason::Throttled)
                engine::Log::Info("QuorvexFirebaseRemoteConfig: Fetch throttled until {}", info.throttledUntil.ToIso());
            else if (info.reason == FetchFailureReason::Error)
                engine::Log::Info("QuorvexFirebaseRemoteConfig: Fetch failed for unknown reason");
            break;
        case FetchStatus::Success:
            // Activation comes before the event, so that listeners reading values in their
            // handlers get the fetched ones.
            service.Activate();
            engine::Log::Info("QuorvexFirebaseRemoteConfig: Remote data loaded and ready (last fetch time {}).",
                              info.fetchTime.ToIso());
            if (OnRemoteDataFetch.HasListeners()) OnRemoteDataFetch.Raise();
            break;
    }
    // Runs whatever the status was, so defaults added earlier are dropped after a failed fetch too
    // and must be added again before another SetDefaults.
    ResetDefaults();
}

}  // namespace data
