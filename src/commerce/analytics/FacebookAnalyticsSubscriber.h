#pragma once
// The social network's app events, as the analytics broadcaster feeds them.

#include "AnalyticsSubscriber.h"

namespace Quorvex::Analytics {

// A custom event becomes one app event "NAME_Main" summing its value, and one "NAME_KEY" per
// numeric parameter summing that number, all with the item as description and the text
// parameters. Purchases are logged as purchases, earned and spent currency as app events.
class FacebookAnalyticsSubscriber final : public AnalyticsSubscriber {
public:
    static constexpr const char* LOG_PREFIX = "FacebookAnalyticsSubscriber: ";

    explicit FacebookAnalyticsSubscriber(services::FacebookAppEvents* service = nullptr)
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

private:
    void LogCurrency(const char* eventName, const std::string& itemCategory, const std::string& itemName,
                     const std::string& virtualCurrencyName, float value);
    services::FacebookAppEvents& Service() const;

    // The service given, or else the build's at each call.
    services::FacebookAppEvents* service_;
};

}  // namespace Quorvex::Analytics
