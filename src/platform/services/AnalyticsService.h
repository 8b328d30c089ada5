#pragma once
// One analytics or attribution service, as the game's analytics subscribers talk to it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// A parameter or user-property value: a text or a number.
using AnalyticsValue = std::variant<std::string, double>;
// Named values in the order they were given.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// Receives events, user properties and errors. Calls never fail towards the caller; a service
// that cannot deliver logs the cause itself.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual const std::string& Name() const = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
    virtual void SetUserProperty(std::string_view name, const AnalyticsValue& value) = 0;
    virtual void LogError(std::string_view severity, std::string_view message) = 0;
};

// The analytics services of this build, by name; src/app adds them.
class AnalyticsServices {
public:
    static void Add(std::unique_ptr<AnalyticsService> service);
    // The service of that name, or null when this build has none.
    static AnalyticsService* Find(std::string_view name);
    static size_t Count();
    static void Clear();
};

}  // namespace services
