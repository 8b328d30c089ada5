#pragma once
// The game-analytics agent, as the analytics broadcaster feeds it.

#include "AnalyticsSubscriber.h"

namespace Quorvex::Analytics {

// A custom event becomes design events "NAME:Main:ITEM" and "NAME:KEY:ITEM" per numeric
// parameter, the item extended by the first three text values; currencies become resource
// flows and errors error events.
class GameAnalyticsSubscriber final : public AnalyticsSubscriber {
public:
    static constexpr const char* LOG_PREFIX = "GameAnalyticsSubscriber: ";
    // How many text values a design event's item carries.
    static constexpr size_t kItemTextValues = 3;

    explicit GameAnalyticsSubscriber(services::GameAnalyticsAgent* service = nullptr)
        : AnalyticsSubscriber(LOG_PREFIX), service_(service) {}

    // Initialises the agent, then registers.
    void Init() override;

    void LogCustomEvent(const std::string& eventName, const std::string& itemName, float value,
                        const NumericParams* numbers, const TextParams* texts);
    void LogEarnVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                const std::string& virtualCurrencyName, float value);
    void LogSpendVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                 const std::string& virtualCurrencyName, float value);
    void LogCustomError(AnalyticsBroadcaster::ErrorSeverity severity, const std::string& logMessage);

private:
    services::GameAnalyticsAgent& Service() const;

    // The service given, or else the build's at each call.
    services::GameAnalyticsAgent* service_;
};

}  // namespace Quorvex::Analytics
