/*
 * Feeds the backend's analytics, which may be used only after an asynchronous dependency check.
 * Init registers the handlers at once and then starts the check; DependenciesChecked opens the
 * gate, isFirebaseInitialized, when the answer is good. Until then purchases, ad and custom
 * events, currency and user properties are dropped, not queued. The shared life_ flag accompanies
 * the pending callback and is lowered when the subscriber is destroyed.
 */
#include "FirebaseAnalyticsSubscriber.h"

#include <stdexcept>

#include "data/EnumName.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"

namespace Quorvex::Analytics {

using Firebase = services::FirebaseAnalytics;

// The base destructor also calls Destroy, but by then this class's override can no longer be
// reached. The flag is therefore lowered here too, for a subscriber deleted without an explicit
// Destroy.
FirebaseAnalyticsSubscriber::~FirebaseAnalyticsSubscriber() {
    life_->alive = false;
}

void FirebaseAnalyticsSubscriber::Init() {
    using B = AnalyticsBroadcaster;
    Register(B::DelegateLogInAppPurchase, [this](auto&&... args) { LogInAppPurchase(args...); });
    Register(B::DelegateLogAdEvent, [this](auto&&... args) { LogAdEvent(args...); });
    Register(B::DelegateLogCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    Register(B::DelegateLogFinancialCustomEvent, [this](auto&&... args) { LogCustomEvent(args...); });
    Register(B::DelegateLogEarnVirtualCurrency, [this](auto&&... args) { LogEarnVirtualCurrency(args...); });
    Register(B::DelegateLogSpendVirtualCurrency, [this](auto&&... args) { LogSpendVirtualCurrency(args...); });
    Register(B::DelegateLogCustomError, [this](auto&&... args) { LogCustomError(args...); });
    Register(B::DelegateSetUserProperties, [this](auto&&... args) { SetUserProperties(args...); });

    auto* checker = online::QuorvexFirebaseDependencyChecker::Instance();
    // With no checker the handlers stay registered, but nothing here opens the gate.
    if (!checker) return;
    // The callback holds a bare this and may be answered after the subscriber is gone, which is
    // why life_ goes with it. Being shared, the flag outlives the subscriber.
    checker->CheckAndFixDependenciesAsync([this](services::DependencyStatus status) { DependenciesChecked(status); },
                                          false, life_);
}

void FirebaseAnalyticsSubscriber::Destroy() {
    // The base version must be named explicitly, since this override replaces it; without the call
    // the broadcaster would keep handlers that point to this object.
    AnalyticsSubscriber::Destroy();
    life_->alive = false;
}

// Runs when the check answers. A bad status leaves the gate as it was, so the gated handlers go on
// dropping their events.
void FirebaseAnalyticsSubscriber::DependenciesChecked(services::DependencyStatus status) {
    if (status != services::DependencyStatus::Available) {
        engine::Log::Error("FirebaseAnalyticsSubscriber: Firebase could not resolve all Firebase dependencies: {}",
                           services::NameOf(status));
        return;
    }
    engine::Log::Info("FirebaseAnalyticsSubscriber: Analytics initialized.");
    // Guard keeps an exception from reaching the checker that made this call. The next line runs
    // either way, so the gate opens even when enabling collection has thrown.
    Guard([this] { Service().SetAnalyticsCollectionEnabled(true); });
    isFirebaseInitialized = true;
}

services::FirebaseAnalytics& FirebaseAnalyticsSubscriber::Service() const {
    return GivenOrInstalled(service_, services::AnalyticsServices::Firebase(), "this build has no backend analytics");
}

void FirebaseAnalyticsSubscriber::LogInAppPurchase(const std::string& itemCategory, const std::string& itemName,
                                                   const std::string& transactionId, const std::string& currencyName,
                                                   const std::string& purchaseDate, const std::string& purchaseState,
                                                   float value, const std::string&, const std::string& platform) {
    // Returning here, before Service is called, means an early purchase is dropped silently and
    // not logged as a failure.
    if (!isFirebaseInitialized) return;
    const services::AnalyticsParams params = {
        {Firebase::ParameterItemCategory, itemCategory},
        {Firebase::ParameterItemName, itemName},
        {Firebase::ParameterCurrency, currencyName},
        {Firebase::ParameterValue, static_cast<double>(value)},
        {Firebase::ParameterTransactionId, transactionId},
        {Firebase::ParameterStartDate, purchaseDate},
        {"Purchase_State", purchaseState},
        {"Platform", platform},
        {"Device_Info", engine::App::DeviceModel()},
        {"Operating_System", engine::App::OperatingSystem()},
    };
    Service().LogEvent(Firebase::EventAddToCart, params);
}

void FirebaseAnalyticsSubscriber::LogAdEvent(AnalyticsBroadcaster::AdCondition adEvent, const NumericParams* numbers,
                                             const TextParams* texts) {
    // The gate is tested inside LogCustomEvent, so it needs no test here. The fixed value 1 makes
    // summed values a count of ad events.
    LogCustomEvent(AdEventName(adEvent), "Ad_Event", 1, numbers, texts);
}

// Sends one event with all parameters together and the name unchanged: "Level_Done" with value 3
// and coins = 20 stays a single event holding both numbers.
void FirebaseAnalyticsSubscriber::LogCustomEvent(const std::string& eventName, const std::string& itemName, float value,
                                                 const NumericParams* numbers, const TextParams* texts) {
    if (!isFirebaseInitialized) return;
    services::AnalyticsParams params = {{Firebase::ParameterItemName, itemName},
                                        {Firebase::ParameterValue, static_cast<double>(value)}};
    // Numbers keep their numeric type and precede the texts. The list is a plain one without the
    // duplicate check of UniqueParams, so a key found in both maps is passed on twice.
    if (numbers)
        for (const auto& [key, number] : *numbers) params.emplace_back(key, number);
    if (texts)
        for (const auto& [key, text] : *texts) params.emplace_back(key, text);
    Service().LogEvent(eventName, params);
}

void FirebaseAnalyticsSubscriber::LogEarnVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                         const std::string& virtualCurrencyName, float value) {
    LogCurrency(Firebase::EventEarnVirtualCurrency, itemCategory, itemName, virtualCurrencyName, value);
}

void FirebaseAnalyticsSubscriber::LogSpendVirtualCurrency(const std::string& itemCategory, const std::string& itemName,
                                                          const std::string& virtualCurrencyName, float value) {
    LogCurrency(Firebase::EventSpendVirtualCurrency, itemCategory, itemName, virtualCurrencyName, value);
}

void FirebaseAnalyticsSubscriber::LogCurrency(const char* eventName, const std::string& itemCategory,
                                              const std::string& itemName, const std::string& virtualCurrencyName,
                                              float value) {
    // The gate and the amount are tested together; zero or negative currency changes send nothing.
    if (!isFirebaseInitialized || value <= 0) return;
    Service().LogEvent(eventName, {{Firebase::ParameterItemCategory, itemCategory},
                                   {Firebase::ParameterItemName, itemName},
                                   {Firebase::ParameterVirtualCurrencyName, virtualCurrencyName},
                                   {Firebase::ParameterValue, static_cast<double>(value)}});
}

void FirebaseAnalyticsSubscriber::LogCustomError(AnalyticsBroadcaster::ErrorSeverity severity,
                                                 const std::string& logMessage) {
    // The severity becomes part of the text, as its enumerator name followed by a colon and the
    // message.
    Service().CrashlyticsLog(fmt::format("{}: {}", data::EnumName(severity), logMessage));
}

void FirebaseAnalyticsSubscriber::SetUserProperties(const TextParams* texts, const NumericParams* numbers) {
    if (!isFirebaseInitialized) return;
    // Each property is a call of its own, so one that throws leaves the earlier ones set and skips
    // the rest. Either map may be null.
    if (texts)
        for (const auto& [key, text] : *texts) Service().SetUserProperty(key, text);
    // Properties are sent as text, so 340.0 goes as "340". Numbers come after texts, which makes
    // the number the last one sent for a key in both maps.
    if (numbers)
        for (const auto& [key, number] : *numbers) Service().SetUserProperty(key, NumberText(number));
}

}  // namespace Quorvex::Analytics
