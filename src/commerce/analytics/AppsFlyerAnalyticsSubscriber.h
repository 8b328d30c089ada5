#pragma once
// The attribution agent's in-app events, as the analytics broadcaster feeds them.

#include "AnalyticsSubscriber.h"

namespace Quorvex::Analytics {

// Every value goes as text. Custom events carry the item as description and the value; an ad
// event goes under its own name with only its parameters; a purchase is "af_purchase".
class AppsFlyerAnalyticsSubscriber final : public AnalyticsSubscriber {
public:
    static constexpr const char* LOG_PREFIX = "AppsFlyerAnalyticsSubscriber: ";

    explicit AppsFlyerAnalyticsSubscriber(services::AppsFlyerAgent* service = nullptr)
        : AnalyticsSubscriber(LOG_PREFIX), service_(service) {}

    void Init() override;

    void LogInAppPurchase(const std::string& itemCategory, const std::string& itemName,
                          const std::string& transactionId, const std::string& currencyName,
                          const std::string& purchaseDate, const std::string& purchaseState, float value,
                          const std::string& receipt, const std::string& platform);
    void LogAdEvent(AnalyticsBroadcaster::AdCondition adEvent, const NumericParams* numbers, const TextParams* texts);
    void LogCustomEvent(const std::string& eventName, const std::string& itemName, float value,
                        const NumericParams* numbers, const TextParams* texts);

private:
    services::AppsFlyerAgent& Service() const;

    // The service given, or else the build's at each call.
    services::AppsFlyerAgent* service_;
};

}  // namespace Quorvex::Analytics
