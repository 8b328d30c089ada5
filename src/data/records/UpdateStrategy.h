#pragma once
// How a report moves a mission: added up, or kept as the best single report.

#include <map>
#include <memory>
#include <string>

#include "MissionList.h"

namespace data {

// Applies a report's count for the mission's key, then clears the progress on its reset key.
class UpdateStrategy {
public:
    explicit UpdateStrategy(Achievement& achievement) : achievement(achievement) {}
    virtual ~UpdateStrategy() = default;

    // Throws std::invalid_argument for a strategy value that names none.
    static std::unique_ptr<UpdateStrategy> Create(Achievement::Strategy strategy, Achievement& achievement);

    void Update(const std::map<std::string, int>& status);
    virtual Achievement::Strategy Kind() const = 0;

protected:
    virtual void ApplyUpdate(const std::map<std::string, int>& status) = 0;
    int Reported(const std::map<std::string, int>& status) const { return status.at(achievement.key); }

    Achievement& achievement;
};

// Counts add up to the target.
class IncrementalUpdate : public UpdateStrategy {
public:
    using UpdateStrategy::UpdateStrategy;
    Achievement::Strategy Kind() const override { return Achievement::Strategy::INCREMENTAL; }

protected:
    void ApplyUpdate(const std::map<std::string, int>& status) override;
};

// The best single report counts, up to the target.
class NonIncrementalUpdate : public UpdateStrategy {
public:
    using UpdateStrategy::UpdateStrategy;
    Achievement::Strategy Kind() const override { return Achievement::Strategy::NONINCREMENTAL; }

protected:
    void ApplyUpdate(const std::map<std::string, int>& status) override;
};

}  // namespace data
