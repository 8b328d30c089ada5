/*
 * Feeds purchases, ads, custom events, currency changes and user properties from the analytics
 * broadcaster to the Flurry agent. Init binds the broadcaster's delegates to the methods below,
 * and nothing reaches the agent through the broadcaster before that. Ad and currency events are
 * reshaped and handed to LogCustomEvent, so they share one parameter layout, while purchases and
 * user properties go to the agent directly. The agent is looked up again at each use through
 * Service, so no method keeps a reference to it between calls.
 */
#include "FlurryAnalyticsSubscriber.h"

#include <stdexcept>

#include "engine/core/App.h"

namespace Quorvex::Analytics {

// Financial custom events share the handler of ordinary ones, so the agent receives both in the
// same form. The generic lambdas take whatever argument list a delegate passes, so a changed
// delegate signature shows up as a mismatch with the method called inside. They capture this, so
// the registrations must not outlive the subscriber.
void FlurryAnalyticsSubscriber::Init() {
    using B = AnalyticsBroadcaster;
    Register(B::DelegateLogInAppPurchase, [this](auto&&... args) { LogInAppPurchase(args...); });
    Register(B::DelegateLogAdEvent, [this](auto&&... args) { LogAdEvent(args...); });
    Register(B::DelegateLogCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    Register(B::DelegateLogFinancialCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    Register(B::DelegateLogEarnVirtualCurrency, [this](auto&&... args) { LogEarnVirtualCurrency(args...); });
    Register(B::DelegateLogSpendVirtualCurrency, [this](auto&&... args) { LogSpendVirtualCurrency(args...); });
    Register(B::DelegateSetUserProperties, [this](auto&&... args) { SetUserProperties(args...); });
}

services::FlurryAgent& FlurryAnalyticsSubscriber::Service() const {
    return GivenOrInstalled(service_, services::AnalyticsServices::Flurry(), "this build has no event-analytics agent");
}

// The category becomes the product name and the item name the product id. The quantity is fixed at
// one, so the value passed in is the price of the whole purchase. The receipt parameter is unnamed
// because it is not forwarded to the agent.
void FlurryAnalyticsSubscriber::LogInAppPurchase(const std::string& itemCategory, const std::string& itemName,
                                                 const std::string& transactionId, const std::string& currencyName,
                                                 const std::string& purchaseDate, const std::string& purchaseState,
                                                 float value, const std::string&, const std::string& platform) {
    services::FlurryAgent::Payment payment;
    payment.productName = itemCategory;
    payment.productId = itemName;
    payment.quantity = 1;
    payment.price = value;
    payment.currency = currencyName;
    payment.transactionId = transactionId;
    UniqueTextValues params;
    params.Add("Purchase_Date", purchaseDate)
        .Add("Purchase_State", purchaseState)
        .Add("Platform", platform)
        .Add("Device_Info", engine::App::DeviceModel())
        .Add("Operating_System", engine::App::OperatingSystem());
    Service().LogPayment(payment, params.Values());
}

// An ad event has no item or amount of its own, so it goes out under the fixed item "Ad_Event"
// with a value of 1, which makes each one count once.
void FlurryAnalyticsSubscriber::LogAdEvent(AnalyticsBroadcaster::AdCondition adEvent, const NumericParams* numbers,
                                           const TextParams* texts) {
    LogCustomEvent(AdEventName(adEvent), "Ad_Event", 1, numbers, texts);
}

void FlurryAnalyticsSubscriber::LogCustomEvent(const std::string& eventName, const std::string& itemName, float value,
                                               const NumericParams* numbers, const TextParams* texts) {
    UniqueTextValues params;
    // Either parameter list may be null, as LogCurrency relies on when it passes no numbers.
    params.Add("Item_Name", itemName).Add("Value", FloatText(value)).AddAll(texts).AddAll(numbers);
    Service().LogEvent(eventName, params.Values());
}

void FlurryAnalyticsSubscriber::LogEarnVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                       const std::string& virtualCurrencyName, float value) {
    LogCurrency("Earn_Virtual_Currency", itemCategory, itemName, virtualCurrencyName, value);
}

void FlurryAnalyticsSubscriber::LogSpendVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                        const std::string& virtualCurrencyName, float value) {
    LogCurrency("Spend_Virtual_Currency", itemCategory, itemName, virtualCurrencyName, value);
}

// Turns a currency change into a custom event. Earning 50 "Gems" for item "Daily" of category
// "Reward" gives the event "Earn_Virtual_Currency" with the item "Daily", the value 50 as text,
// "Item_Category" as "Reward" and "Virtual_Currency_Name" as "Gems".
void FlurryAnalyticsSubscriber::LogCurrency(const char* eventName, const std::string& itemCategory,
                                            const std::string& itemName, const std::string& virtualCurrencyName,
                                            float value) {
    // Zero and negative amounts send nothing, so the direction of the flow is told by the event
    // name alone.
    if (value <= 0) return;
    const TextParams texts = {{"Item_Category", itemCategory}, {"Virtual_Currency_Name", virtualCurrencyName}};
    LogCustomEvent(eventName, itemName, value, nullptr, &texts);
}

// Either list may be null and is then skipped. Numbers are set after texts, so for a key in both
// lists the number is the last one handed to the agent.
void FlurryAnalyticsSubscriber::SetUserProperties(const TextParams* texts, const NumericParams* numbers) {
    if (texts)
        for (const auto& [key, text] : *texts) Service().SetUserProperty(key, text);
    if (numbers)
        for (const auto& [key, number] : *numbers) Service().SetUserProperty(key, NumberText(number));
}

}  // namespace Quorvex::Analytics
