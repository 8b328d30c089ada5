#pragma once
// The backend's event analytics and crash log, as the analytics broadcaster feeds them.

#include <memory>

#include "AnalyticsSubscriber.h"
#include "engine/core/Ref.h"
#include "services/DependencyService.h"

namespace Quorvex::Analytics {

// Sends nothing but errors until the backend's dependency check has said "available"; from
// then on events go as named events with the item and value first, purchases as add-to-cart,
// errors into the crash log and user properties as texts.
class FirebaseAnalyticsSubscriber final : public AnalyticsSubscriber {
public:
    static constexpr const char* LOG_PREFIX = "FirebaseAnalyticsSubscriber: ";

    explicit FirebaseAnalyticsSubscriber(services::FirebaseAnalytics* service = nullptr)
        : AnalyticsSubscriber(LOG_PREFIX), service_(service) {}
    ~FirebaseAnalyticsSubscriber() override;

    void Init() override;
    void Destroy() override;

    bool IsInitialized() const { return isFirebaseInitialized; }
    // The dependency check's answer.
    void DependenciesChecked(services::DependencyStatus status);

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
    void LogCustomError(AnalyticsBroadcaster::ErrorSeverity severity, const std::string& logMessage);
    void SetUserProperties(const TextParams* texts, const NumericParams* numbers);

private:
    void LogCurrency(const char* eventName, const std::string& itemCategory, const std::string& itemName,
                     const std::string& virtualCurrencyName, float value);
    services::FirebaseAnalytics& Service() const;

    // The service given, or else the build's at each call.
    services::FirebaseAnalytics* service_;
    bool isFirebaseInitialized = false;
    // Ends with this subscriber, so that a late answer of the check finds nobody.
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace Quorvex::Analytics
