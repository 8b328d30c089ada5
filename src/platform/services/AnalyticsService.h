#pragma once
// The analytics, attribution and crash-reporting services, each in the form its own SDK offers:
// the game's analytics subscribers translate every report into these calls.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// A parameter value: a text or a number.
using AnalyticsValue = std::variant<std::string, double>;
// Named values in the order they were given; a service may hold a key twice.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;
// Named texts in the order they were given, as the services with text-only parameters take them.
using TextValues = std::vector<std::pair<std::string, std::string>>;

// Every call below may throw when the service refuses it or cannot be reached; the callers catch.

// App events of the social network: named events with a sum and parameters, and purchases.
class FacebookAppEvents {
public:
    virtual ~FacebookAppEvents() = default;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParams& params) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const AnalyticsParams& params) = 0;
};

// The backend's event analytics and its crash reporter's log.
class FirebaseAnalytics {
public:
    // The service's standard event and parameter names.
    static constexpr const char* EventAddToCart = "add_to_cart";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* ParameterItemCategory = "item_category";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterTransactionId = "transaction_id";
    static constexpr const char* ParameterStartDate = "start_date";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";

    virtual ~FirebaseAnalytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
    virtual void CrashlyticsLog(std::string_view message) = 0;
};

// A game-analytics agent: colon-separated design events, resource flows and error events.
class GameAnalyticsAgent {
public:
    enum class ResourceFlow { Source, Sink };
    enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

    virtual ~GameAnalyticsAgent() = default;
    virtual void Initialize() = 0;
    virtual void AddDesignEvent(std::string_view eventId, float value) = 0;
    virtual void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                  std::string_view itemId) = 0;
    virtual void AddErrorEvent(ErrorSeverity severity, std::string_view message) = 0;
};

// An attribution agent: started with the developer key and the app's store id, then in-app events
// whose values are all texts.
class AppsFlyerAgent {
public:
    virtual ~AppsFlyerAgent() = default;
    virtual void InitSDK(std::string_view devKey, std::string_view appId) = 0;
    virtual void StartSDK() = 0;
    virtual void SendEvent(std::string_view name, const TextValues& values) = 0;
};

// An event-analytics agent built once with its API key: events, payments and user properties.
class FlurryAgent {
public:
    struct Options {
        bool crashReporting = true;
        bool logging = true;
        std::string logLevel = "Verbose";
    };
    struct Payment {
        std::string productName;
        std::string productId;
        int quantity = 1;
        double price = 0;
        std::string currency;
        std::string transactionId;
    };

    virtual ~FlurryAgent() = default;
    virtual void Build(std::string_view apiKey, const Options& options) = 0;
    virtual void LogEvent(std::string_view name, const TextValues& params) = 0;
    virtual void LogPayment(const Payment& payment, const TextValues& params) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// The services of this build; src/app sets them, and any may be missing.
class AnalyticsServices {
public:
    static FacebookAppEvents* Facebook();
    static FirebaseAnalytics* Firebase();
    static GameAnalyticsAgent* GameAnalytics();
    static AppsFlyerAgent* AppsFlyer();
    static FlurryAgent* Flurry();

    static void SetFacebook(std::unique_ptr<FacebookAppEvents> service);
    static void SetFirebase(std::unique_ptr<FirebaseAnalytics> service);
    static void SetGameAnalytics(std::unique_ptr<GameAnalyticsAgent> service);
    static void SetAppsFlyer(std::unique_ptr<AppsFlyerAgent> service);
    static void SetFlurry(std::unique_ptr<FlurryAgent> service);
    static void Clear();
};

}  // namespace services
