/*
 * Finds the one checker in the loaded scenes, keeps it across loads, and funnels requests for the
 * backend's status into a shared check. A request is answered at once from the cached status or
 * queued in `activeAction`; the first one queued while no check is running starts one. `Completed`
 * then stores the status and releases the queue. The instance, status, queue and running flag are
 * static, so they are not tied to the life of a single component.
 */
#include "QuorvexFirebaseDependencyChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace online {

ENGINE_TYPE(QuorvexFirebaseDependencyChecker);

namespace {

// Depth-first, parent before children, so an outer match wins over one nested inside it.
engine::Object* FindTagged(engine::Object& from, std::string_view tag) {
    if (from.Tag() == tag) return &from;
    for (size_t i = 0; i < from.ChildCount(); ++i)
        if (auto* found = FindTagged(from.Child(i), tag)) return found;
    return nullptr;
}

engine::Object* FindTaggedInScenes(std::string_view tag) {
    if (engine::Scene* active = engine::Scenes::Active())
        if (auto* found = FindTagged(active->Root(), tag)) return found;
    return FindTagged(engine::Scenes::Persistent().Root(), tag);
}

}  // namespace

QuorvexFirebaseDependencyChecker* QuorvexFirebaseDependencyChecker::Instance() {
    if (instance) return instance;
    engine::Object* object = FindTaggedInScenes(kTag);
    // Just the first tagged object is tried; if it lacks the component, the search ends with the
    // error below.
    auto* checker = object ? object->Get<QuorvexFirebaseDependencyChecker>() : nullptr;
    if (!checker) {
        engine::Log::Error("FirebaseDependancyChecker: Could not find FirebaseDependencyChecker object");
        return nullptr;
    }
    instance = checker;
    engine::Scenes::KeepAcrossLoads(*object);
    return instance;
}

void QuorvexFirebaseDependencyChecker::Awake() {
    if (instance && instance != this) {
        // A second checker removes its own object and returns before touching `instance`, so the
        // first stays in charge.
        engine::Destroy(GetObject());
        return;
    }
    instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
}

void QuorvexFirebaseDependencyChecker::OnDestroy() {
    // A duplicate destroyed from Awake also ends up here; the test keeps it from clearing the real
    // instance.
    if (instance == this) instance = nullptr;
}

engine::Routine QuorvexFirebaseDependencyChecker::CheckDependencyEnum(OnComplete onComplete, bool forceRefresh,
                                                                      std::shared_ptr<engine::Life> owner) {
    if (status && !forceRefresh) {
        onComplete(*status);
    } else {
        // Queued before the check starts, so a check that completes inside the call still finds
        // this callback. A forced request made during a running check joins it.
        activeAction.Add(std::move(onComplete), owner);
        if (!isDependencyCheckActive) CheckDependencies();
    }
    co_await engine::NextFrame();
}

void QuorvexFirebaseDependencyChecker::CheckAndFixDependenciesAsync(OnComplete onComplete, bool forceRefresh,
                                                                    std::shared_ptr<engine::Life> owner) {
    StartRoutine(CheckDependencyEnum(std::move(onComplete), forceRefresh, std::move(owner)));
}

void QuorvexFirebaseDependencyChecker::CheckDependencies() {
    auto* service = services::DependencyService::Get();
    if (!service) {
        engine::Log::Error("QuorvexFirebaseDependencyChecker: this build has no backend to check");
        return;
    }
    isDependencyCheckActive = true;
    service->CheckAndFix(&QuorvexFirebaseDependencyChecker::Completed);
}

void QuorvexFirebaseDependencyChecker::Completed(services::TaskOutcome outcome, DependencyStatus result) {
    // Cleared before the outcome is looked at, so a failed check does not block later ones. The
    // earlier status then stays cached.
    isDependencyCheckActive = false;
    if (outcome != services::TaskOutcome::Completed) return;
    status = result;
    // Callbacks queued while these run wait for the next check; each is called once.
    engine::Event<DependencyStatus> queued;
    std::swap(queued, activeAction);
    queued.Raise(result);
}

}  // namespace online
