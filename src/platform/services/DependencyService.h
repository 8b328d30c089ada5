#pragma once
// The backend's check that everything its features need on this device is present and usable.

#include <functional>
#include <memory>
#include <string_view>

#include "RemoteConfigService.h"

namespace services {

// Whether the backend can be used, or why not.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};

std::string_view NameOf(DependencyStatus status);

// Checks, and where it can fixes, what the backend depends on.
class DependencyService {
public:
    virtual ~DependencyService() = default;

    // `done` is called once, on a later frame; the status means something only when completed.
    virtual void CheckAndFix(std::function<void(TaskOutcome, DependencyStatus)> done) = 0;

    // The implementation the game uses; src/app sets it.
    static DependencyService* Get();
    static void Set(std::unique_ptr<DependencyService> service);
};

}  // namespace services
