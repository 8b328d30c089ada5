#pragma once
// The event-analytics agent, as the analytics broadcaster feeds it.

#include "AnalyticsSubscriber.h"

namespace Quorvex::Analytics {

// Events carry "Item_Name" and "Value" before their own parameters, every value as text;
// purchases are payments, earned and spent currency custom events of their own.
class FlurryAnalyticsSubscriber final : public AnalyticsSubscriber {
public:
    static constexpr const char* LOG_PREFIX = "FlurryAnalyticsSubscriber: ";

    explicit FlurryAnalyticsSubscriber(services::FlurryAgent* service = nullptr)
        : AnalyticsSubscriber(LOG_PREFIX), service_(service) {}

    void Init() override;

    void LogInAppPurchase(const std::string& itemCategory, const std::string& itemName,
                          const std::string& transactionId, const std::string& currencyName,
                          const std::string& purchaseDate, const std::string& purchaseState, float value,
                          const std::string& receipt, const std::string& platform);
    void LogAdEvent(AnalyticsBroadcaster::AdCondition adEvent, const NumericParams* numbers, const TextParams* texts);
    void LogCustomEvent(const std::string& eventName, const std::string& itemName, float value,
                        const NumericParams* numbers, const TextParams* texts);
    void LogEarnVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                const std::string& virtualCurrencyName, float value);
    void LogSpendVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                 const std::string& virtualCurrencyName, float value);
    void SetUserProperties(const TextParams* texts, const NumericParams* numbers);

private:
    void LogCurrency(const char* eventName, const std::string& itemCategory, const std::string& itemName,
                     const std::string& virtualCurrencyName, float value);
    services::FlurryAgent& Service() const;

    // The service given, or else the build's at each call.
    services::FlurryAgent* service_;
};

}  // namespace Quorvex::Analytics
