#pragma once
// The one hub through which the whole game reports play to the analytics services.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace Quorvex::Analytics {

// Named numbers and texts that go with an event, in the order the sender gave them.
using NumericParams = std::vector<std::pair<std::string, double>>;
using TextParams = std::vector<std::pair<std::string, std::string>>;

// Normalises what senders pass and hands every call to the handlers of its list, in the order
// they were registered. A call with no handler on its list does nothing at all, and is not kept.
class AnalyticsBroadcaster {
public:
    enum class ErrorSeverity { Critical, Debug, Error, Info, Undefined, Warning };
    enum class AdCondition {
        Rewarded_Request,
        Rewarded_Show,
        Rewarded_Completion,
        Interstitial_Request,
        Interstitial_Show,
        Interstitial_Completion
    };

    using Text = const std::string&;
    using LogInAppPurchaseDelegate = engine::Event<Text, Text, Text, Text, Text, Text, float, Text, Text>;
    using LogAdRevenueDelegate = engine::Event<AdCondition, const NumericParams*, const TextParams*>;
    using LogCustomEventDelegate = engine::Event<Text, Text, float, const NumericParams*, const TextParams*>;
    using LogFinancialCustomEventDelegate = LogCustomEventDelegate;
    using LogEarnVirtualCurrencyDelegate = engine::Event<Text, Text, Text, float>;
    using LogSpendVirtualCurrencyDelegate = LogEarnVirtualCurrencyDelegate;
    using LogCustomErrorDelegate = engine::Event<ErrorSeverity, Text>;
    using SetUserPropertiesDelegate = engine::Event<const TextParams*, const NumericParams*>;

    // The handler lists, filled by the analytics start-up with one subscriber per service.
    static inline LogInAppPurchaseDelegate DelegateLogInAppPurchase;
    static inline LogAdRevenueDelegate DelegateLogAdEvent;
    static inline LogCustomEventDelegate DelegateLogCustomEvent;
    static inline LogFinancialCustomEventDelegate DelegateLogFinancialCustomEvent;
    static inline LogEarnVirtualCurrencyDelegate DelegateLogEarnVirtualCurrency;
    static inline LogSpendVirtualCurrencyDelegate DelegateLogSpendVirtualCurrency;
    static inline LogCustomErrorDelegate DelegateLogCustomError;
    static inline SetUserPropertiesDelegate DelegateSetUserProperties;

    // What every null or empty text becomes on its way to the services.
    static constexpr const char* kNotAvailable = "N/A";

    // A purchase; every handler hears it, then the player is marked as a purchaser.
    static void LogInAppPurchase(std::string_view itemCategory, std::string_view itemName,
                                 std::string_view transactionId, std::string_view currencyName,
                                 std::string_view purchaseDate, std::string_view purchaseState, float value,
                                 std::string_view receipt, std::string_view platform);
    static void LogInAppPurchaseAndroid(std::string_view itemCategory, std::string_view itemName,
                                        std::string_view transactionId, std::string_view currencyName,
                                        std::string_view purchaseDate, std::string_view purchaseState, float value,
                                        std::string_view receipt);
    static void LogInAppPurchaseIOS(std::string_view itemCategory, std::string_view itemName,
                                    std::string_view transactionId, std::string_view currencyName,
                                    std::string_view purchaseDate, std::string_view purchaseState, float value,
                                    std::string_view receipt);
    static void LogAdEvent(AdCondition adEvent, const NumericParams* numbers, const TextParams* texts);
    static void LogCustomEvent(std::string_view eventName, std::string_view itemName, float value,
                               const NumericParams* numbers = nullptr, const TextParams* texts = nullptr);
    static void LogFinancialCustomEvent(std::string_view eventName, std::string_view itemName, float value,
                                        const NumericParams* numbers = nullptr, const TextParams* texts = nullptr);
    static void LogEarnVirtualCurrency(std::string_view itemCategory, std::string_view itemName,
                                       std::string_view virtualCurrencyName, float value);
    static void LogSpendVirtualCurrency(std::string_view itemCategory, std::string_view itemName,
                                        std::string_view virtualCurrencyName, float value);
    static void LogCustomError(ErrorSeverity severity, std::string_view logMessage);

    // User properties. The hub writes into the sender's text dictionary: empty values become "N/A".
    static void SetUserProperties(const std::string& propertyName, std::string_view propertyValue, TextParams* texts,
                                  NumericParams* numbers);
    static void SetUserProperties(const std::string& propertyName, double propertyValue, TextParams* texts,
                                  NumericParams* numbers);
    static void SetUserProperties(TextParams& texts);
    static void SetUserProperties(NumericParams& numbers);
};

}  // namespace Quorvex::Analytics

ENGINE_ENUM(Quorvex::Analytics::AnalyticsBroadcaster::ErrorSeverity, "Critical", "Debug", "Error", "Info", "Undefined",
            "Warning");
ENGINE_ENUM(Quorvex::Analytics::AnalyticsBroadcaster::AdCondition, "Rewarded_Request", "Rewarded_Show",
            "Rewarded_Completion", "Interstitial_Request", "Interstitial_Show", "Interstitial_Completion");
