/*
 * Translates broadcaster calls into the game-analytics agent's design, resource and error events.
 * Init initialises the agent and then binds four delegates, which deliver custom events, earned
 * and spent currency, and errors to the methods below. Each method builds its event and sends it
 * at once, with no state kept between calls.
 */
#include "GameAnalyticsSubscriber.h"

#include <stdexcept>

namespace Quorvex::Analytics {

namespace {

using Agent = services::GameAnalyticsAgent;

// Maps by name and not by casting, so the two enums may number their values differently. Undefined
// and values outside the enum leave the switch and come back as Undefined. With no default label,
// a compiler that checks enum switches can point out a newly added severity.
Agent::ErrorSeverity SeverityOf(AnalyticsBroadcaster::ErrorSeverity severity) {
    using From = AnalyticsBroadcaster::ErrorSeverity;
    switch (severity) {
        case From::Critical: return Agent::ErrorSeverity::Critical;
        case From::Debug: return Agent::ErrorSeverity::Debug;
        case From::Error: return Agent::ErrorSeverity::Error;
        case From::Info: return Agent::ErrorSeverity::Info;
        case From::Warning: return Agent::ErrorSeverity::Warning;
        case From::Undefined: break;
    }
    return Agent::ErrorSeverity::Undefined;
}

}  // namespace

void GameAnalyticsSubscriber::Init() {
    // Initialize comes before the registrations, so no broadcast event reaches the agent through
    // this subscriber ahead of that call.
    Guard([this] { Service().Initialize(); });
    using B = AnalyticsBroadcaster;
    Register(B::DelegateLogCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    Register(B::DelegateLogEarnVirtualCurrency, [this](auto&&... args) { LogEarnVirtualCurrency(args...); });
    Register(B::DelegateLogSpendVirtualCurrency, [this](auto&&... args) { LogSpendVirtualCurrency(args...); });
    Register(B::DelegateLogCustomError, [this](auto&&... args) { LogCustomError(args...); });
}

services::GameAnalyticsAgent& GameAnalyticsSubscriber::Service() const {
    return GivenOrInstalled(service_, services::AnalyticsServices::GameAnalytics(),
                            "this build has no game-analytics agent");
}

// One call can send several design events. For event "Level", item "Boss", texts with the values
// A, B, C and D, and the number Score = 12, the item becomes "Boss:A:B:C". The agent then gets
// "Level:Main:Boss:A:B:C" with the value and "Level:Score:Boss:A:B:C" with 12. The keys of the
// texts are not sent, so their order decides what each part means.
void GameAnalyticsSubscriber::LogCustomEvent(const std::string& eventName, const std::string& itemName, float value,
                                             const NumericParams* numbers, const TextParams* texts) {
    std::string item = itemName;
    if (texts)
        for (size_t i = 0; i < texts->size() && i < kItemTextValues; ++i) item += ":" + (*texts)[i].second;
    Service().AddDesignEvent(fmt::format("{}:{}:{}", eventName, "Main", item), value);
    if (!numbers) return;
    // The agent takes floats, so whole numbers beyond 16,777,216 may be rounded here.
    for (const auto& [key, number] : *numbers)
        Service().AddDesignEvent(fmt::format("{}:{}:{}", eventName, key, item), static_cast<float>(number));
}

void GameAnalyticsSubscriber::LogEarnVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                     const std::string& virtualCurrencyName, float value) {
    // Only an amount of exactly zero is dropped. The direction is carried by Source here and by
    // Sink for spending.
    if (value == 0) return;
    Service().AddResourceEvent(Agent::ResourceFlow::Source, virtualCurrencyName, value, itemCategory, itemName);
}

void GameAnalyticsSubscriber::LogSpendVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                      const std::string& virtualCurrencyName, float value) {
    if (value == 0) return;
    Service().AddResourceEvent(Agent::ResourceFlow::Sink, virtualCurrencyName, value, itemCategory, itemName);
}

void GameAnalyticsSubscriber::LogCustomError(AnalyticsBroadcaster::ErrorSeverity severity,
                                             const std::string& logMessage) {
    Service().AddErrorEvent(SeverityOf(severity), "CustomError: " + logMessage);
}

}  // namespace Quorvex::Analytics
