#pragma once
// The backend's dependency check on this machine: everything it needs is here, unless scripted
// otherwise.

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/DependencyService.h"

namespace local {

// Answers "available" on the next frame. Scripted outcomes: "unavailable", "fail", "cancel" and
// "silent" (never answers).
class LocalDependencyCheck final : public services::DependencyService {
public:
    static constexpr const char* kServiceName = "dependencies";
    static constexpr std::array<std::string_view, 4> kOutcomes = {"unavailable", "fail", "cancel", "silent"};

    ~LocalDependencyCheck() override;
    void CheckAndFix(std::function<void(services::TaskOutcome, services::DependencyStatus)> done) override;

private:
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local
