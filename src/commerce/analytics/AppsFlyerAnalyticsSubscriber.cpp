/*
 * Turns broadcasts into attribution events whose parameters are all text with unique keys. Each
 * handler first fills a UniqueTextValues and then asks Service for the agent, so a repeated key
 * throws before anything is sent. Init connects the handlers through Register, which runs them
 * under Guard.
 */
#include "AppsFlyerAnalyticsSubscriber.h"

#include <stdexcept>

#include "engine/core/App.h"

namespace Quorvex::Analytics {

void AppsFlyerAnalyticsSubscriber::Init() {
    using B = AnalyticsBroadcaster;
    Register(B::DelegateLogInAppPurchase, [this](auto&&... args) { LogInAppPurchase(args...); });
    Register(B::DelegateLogAdEvent, [this](auto&&... args) { LogAdEvent(args...); });
    Register(B::DelegateLogCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    // Financial events share the custom event handler, so they arrive in the same form under their
    // own names.
    Register(B::DelegateLogFinancialCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
}

services::AppsFlyerAgent& AppsFlyerAnalyticsSubscriber::Service() const {
    return GivenOrInstalled(service_, services::AnalyticsServices::AppsFlyer(), "this build has no attribution agent");
}

// The receipt parameter is unnamed because it isn't forwarded; it stays in the signature to match
// the broadcast.
void AppsFlyerAnalyticsSubscriber::LogInAppPurchase(const std::string& itemCategory, const std::string& itemName,
                                                    const std::string& transactionId, const std::string& currencyName,
                                                    const std::string& purchaseDate, const std::string& purchaseState,
                                                    float value, const std::string&, const std::string& platform) {
    UniqueTextValues values;
    values.Add("af_description", itemName)
        .Add("af_content_type", itemCategory)
        .Add("af_content_id", transactionId)
        .Add("af_currency", currencyName)
        .Add("af_date_a", purchaseDate)
        .Add("af_success", purchaseState)
        .Add("af_revenue", FloatText(value))
        .Add("af_validated", "true")
        .Add("Platform", platform)
        .Add("Device_Info", engine::App::DeviceModel())
        .Add("Operating_System", engine::App::OperatingSystem());
    Service().SendEvent("af_purchase", values.Values());
}

void AppsFlyerAnalyticsSubscriber::LogAdEvent(AnalyticsBroadcaster::AdCondition adEvent, const NumericParams* numbers,
                                              const TextParams* texts) {
    UniqueTextValues values;
    // Texts and numbers share one set of keys: a "level" in both maps makes the second Add throw,
    // and the ad event is lost.
    values.AddAll(texts).AddAll(numbers);
    Service().SendEvent(AdEventName(adEvent), values.Values());
}

void AppsFlyerAnalyticsSubscriber::LogCustomEvent(const std::string& eventName, const std::string& itemName,
                                                  float value, const NumericParams* numbers, const TextParams* texts) {
    UniqueTextValues values;
    // The two fixed keys go in first, so a caller's parameter named "af_value" or "af_description"
    // is refused along with the event. A value of 2.5 is sent as "2.5".
    values.Add("af_description", itemName).Add("af_value", FloatText(value)).AddAll(texts).AddAll(numbers);
    Service().SendEvent(eventName, values.Values());
}

}  // namespace Quorvex::Analytics
