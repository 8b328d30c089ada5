/*
 * Translates broadcasts into app events and purchases, each a name or currency with one float
 * amount and a set of uniquely keyed parameters. Since an event carries a single amount,
 * LogCustomEvent spreads numeric parameters over several events, and ad events take the same
 * route. Earned and spent currency meet in LogCurrency. Handlers run under Guard once Init has
 * registered them.
 */
#include "FacebookAnalyticsSubscriber.h"

#include <stdexcept>

#include "engine/core/App.h"

namespace Quorvex::Analytics {

void FacebookAnalyticsSubscriber::Init() {
    using B = AnalyticsBroadcaster;
    Register(B::DelegateLogInAppPurchase, [this](auto&&... args) { LogInAppPurchase(args...); });
    Register(B::DelegateLogAdEvent, [this](auto&&... args) { LogAdEvent(args...); });
    Register(B::DelegateLogCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    Register(B::DelegateLogFinancialCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    Register(B::DelegateLogEarnVirtualCurrency, [this](auto&&... args) { LogEarnVirtualCurrency(args...); });
    Register(B::DelegateLogSpendVirtualCurrency, [this](auto&&... args) { LogSpendVirtualCurrency(args...); });
}

services::FacebookAppEvents& FacebookAnalyticsSubscriber::Service() const {
    return GivenOrInstalled(service_, services::AnalyticsServices::Facebook(), "this build has no app events service");
}

// Amount and currency travel as arguments of the purchase call, not as parameters. The receipt is
// left unnamed because it isn't sent.
void FacebookAnalyticsSubscriber::LogInAppPurchase(const std::string& itemCategory, const std::string& itemName,
                                                   const std::string& transactionId, const std::string& currencyName,
                                                   const std::string& purchaseDate, const std::string& purchaseState,
                                                   float value, const std::string&, const std::string& platform) {
    UniqueParams params;
    params.Add("fb_content_type", itemCategory)
        .Add("fb_description", itemName)
        .Add("Transaction_ID", transactionId)
        .Add("Purchase_Date", purchaseDate)
        .Add("Purchase_State", purchaseState)
        .Add("Platform", platform)
        .Add("Device_Info", engine::App::DeviceModel())
        .Add("Operating_System", engine::App::OperatingSystem());
    Service().LogPurchase(value, currencyName, params.Values());
}

void FacebookAnalyticsSubscriber::LogAdEvent(AnalyticsBroadcaster::AdCondition adEvent, const NumericParams* numbers,
                                             const TextParams* texts) {
    // An ad event has no item or amount of its own, so it gets a fixed description and the value
    // 1, which makes the sum of its "_Main" event a count.
    LogCustomEvent(AdEventName(adEvent), "Ad_Event", 1, numbers, texts);
}

// For example, "Level_Done" with value 3 and the number coins = 20 gives "Level_Done_Main" with 3
// and "Level_Done_coins" with 20. Both carry the same description and texts.
void FacebookAnalyticsSubscriber::LogCustomEvent(const std::string& eventName, const std::string& itemName, float value,
                                                 const NumericParams* numbers, const TextParams* texts) {
    UniqueParams params;
    // A text keyed "fb_description" collides with the item's entry and throws here, before the
    // first of the events has gone out.
    params.Add("fb_description", itemName).AddAll(texts);
    Service().LogAppEvent(fmt::format("{}_{}", eventName, "Main"), value, params.Values());
    if (!numbers) return;
    // The events are sent one after another, so if one throws, those before it have already gone
    // and the rest are skipped. Each number is narrowed from double to float, the type of the
    // amount.
    for (const auto& [key, number] : *numbers)
        Service().LogAppEvent(fmt::format("{}_{}", eventName, key), static_cast<float>(number), params.Values());
}

void FacebookAnalyticsSubscriber::LogEarnVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                         const std::string& virtualCurrencyName, float value) {
    LogCurrency("Earn_Virtual_Currency", itemCategory, itemName, virtualCurrencyName, value);
}

void FacebookAnalyticsSubscriber::LogSpendVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                          const std::string& virtualCurrencyName, float value) {
    LogCurrency("Spend_Virtual_Currency", itemCategory, itemName, virtualCurrencyName, value);
}

void FacebookAnalyticsSubscriber::LogCurrency(const char* eventName, const std::string& itemCategory,
                                              const std::string& itemName, const std::string& virtualCurrencyName,
                                              float value) {
    // Zero and negative amounts are dropped before the service is looked up, so they cause no log
    // line even when it is missing.
    if (value <= 0) return;
    UniqueParams params;
    params.Add("fb_content_type", itemCategory)
        .Add("fb_description", itemName)
        .Add("Virtual_Currency_Name", virtualCurrencyName);
    Service().LogAppEvent(eventName, value, params.Values());
}

}  // namespace Quorvex::Analytics
