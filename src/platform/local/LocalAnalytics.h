#pragma once
// An analytics service on this machine: every call becomes one JSON line in a file of the data
// folder, where developers and tests read what the game reported.

#include <cstdint>
#include <string>

#include "services/AnalyticsService.h"

namespace local {

// Writes "analytics/NAME.jsonl" in the data folder. When the file passes its size limit it
// becomes "NAME.old.jsonl" and a new one starts, so the folder never holds more than two.
class LocalAnalytics final : public services::AnalyticsService {
public:
    static constexpr uintmax_t kDefaultLimit = 1 << 20;

    LocalAnalytics(std::string name, const std::string& dataFolder, uintmax_t sizeLimit = kDefaultLimit);

    const std::string& Name() const override { return name_; }
    void LogEvent(std::string_view name, const services::AnalyticsParams& params) override;
    void SetUserProperty(std::string_view name, const services::AnalyticsValue& value) override;
    void LogError(std::string_view severity, std::string_view message) override;

    const std::string& File() const { return file_; }

private:
    void Append(const std::string& line);

    std::string name_;
    std::string file_;
    uintmax_t sizeLimit_;
};

}  // namespace local
