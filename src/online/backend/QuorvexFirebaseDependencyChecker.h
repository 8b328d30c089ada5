#pragma once
// The persistent service that checks, once for all of the game's backend users, that the backend
// can be used on this device.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/DependencyService.h"

namespace online {

// Runs the backend's check-and-fix once and hands its first completed status to every request.
// Requests made while a check runs wait for it; a failed or cancelled check caches nothing, so
// the next request runs it again. Keeps its first instance across scene loads.
class QuorvexFirebaseDependencyChecker : public engine::Component {
public:
    using DependencyStatus = services::DependencyStatus;
    using OnComplete = std::function<void(DependencyStatus)>;

    static constexpr const char* kTag = "FirebaseDependencyChecker";

    // The checker; when none has woken, the one on the object tagged "FirebaseDependencyChecker".
    static QuorvexFirebaseDependencyChecker* Instance();
    // A request, as a routine to run on the checker. `owner` is the life of whoever asks: a gone
    // owner is not called back.
    static engine::Routine CheckDependencyEnum(OnComplete onComplete, bool forceRefresh,
                                               std::shared_ptr<engine::Life> owner = nullptr);
    // Starts a request on this checker.
    void CheckAndFixDependenciesAsync(OnComplete onComplete, bool forceRefresh,
                                      std::shared_ptr<engine::Life> owner = nullptr);

    // The status of the last completed check, if any.
    static std::optional<DependencyStatus> CachedStatus() { return status; }
    static bool CheckRunning() { return isDependencyCheckActive; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void CheckDependencies();
    static void Completed(services::TaskOutcome outcome, DependencyStatus result);

    static inline QuorvexFirebaseDependencyChecker* instance = nullptr;
    static inline std::optional<DependencyStatus> status;
    static inline engine::Event<DependencyStatus> activeAction;
    static inline bool isDependencyCheckActive = false;
};

}  // namespace online
