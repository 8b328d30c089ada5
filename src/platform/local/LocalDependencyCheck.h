#pragma once
// The backend's dependency check on this machine: everything it needs is here, unless scripted
// otherwise.

#include <memory>

#include "engine/core/Ref.h"
#include "services/DependencyService.h"

namespace local {

// Answers "available" on the next frame. Scripted outcomes: "unavailable", "fail", "cancel" and
// "silent" (never answers).
class LocalDependencyCheck final : public services::DependencyService {
public:
    static constexpr const char* kServiceName = "dependencies";

    ~LocalDependencyCheck() override;
    void CheckAndFix(std::function<void(services::TaskOutcome, services::DependencyStatus)> done) override;

private:
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local
