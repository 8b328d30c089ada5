#include "AnalyticsBroadcaster.h"

namespace Quorvex::Analytics {

namespace {

std::string Normalised(std::string text) {
    return text.empty() ? AnalyticsBroadcaster::kNotAvailable : text;
}

void Normalise(TextParams& texts) {
    for (auto& entry : texts)
        if (entry.second.empty()) entry.second = AnalyticsBroadcaster::kNotAvailable;
}

template <class V>
void SetEntry(std::vector<std::pair<std::string, V>>& entries, const std::string& key, V value) {
    for (auto& entry : entries)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    entries.emplace_back(key, std::move(value));
}

}  // namespace

void AnalyticsBroadcaster::LogInAppPurchase(std::string itemCategory, std::string itemName, std::string transactionId,
                                            std::string currencyName, std::string purchaseDate,
                                            std::string purchaseState, float value, std::string receipt,
                                            std::string platform) {
    if (!DelegateLogInAppPurchase.HasListeners()) return;
    DelegateLogInAppPurchase.Raise(Normalised(std::move(itemCategory)), Normalised(std::move(itemName)),
                                   Normalised(std::move(transactionId)), Normalised(std::move(currencyName)),
                                   Normalised(std::move(purchaseDate)), Normalised(std::move(purchaseState)), value,
                                   Normalised(std::move(receipt)), Normalised(std::move(platform)));
    SetUserProperties("IsPurchaser", std::string("true"), nullptr, nullptr);
}

void AnalyticsBroadcaster::LogInAppPurchaseAndroid(std::string itemCategory, std::string itemName,
                                                   std::string transactionId, std::string currencyName,
                                                   std::string purchaseDate, std::string purchaseState, float value,
                                                   std::string receipt) {
    LogInAppPurchase(std::move(itemCategory), std::move(itemName), std::move(transactionId), std::move(currencyName),
                     std::move(purchaseDate), std::move(purchaseState), value, std::move(receipt), "Android");
}

void AnalyticsBroadcaster::LogInAppPurchaseIOS(std::string itemCategory, std::string itemName,
                                               std::string transactionId, std::string currencyName,
                                               std::string purchaseDate, std::string purchaseState, float value,
                                               std::string receipt) {
    LogInAppPurchase(std::move(itemCategory), std::move(itemName), std::move(transactionId), std::move(currencyName),
                     std::move(purchaseDate), std::move(purchaseState), value, std::move(receipt), "IOS");
}

void AnalyticsBroadcaster::LogAdEvent(AdCondition adEvent, const NumericParams* numbers, const TextParams* texts) {
    if (!DelegateLogAdEvent.HasListeners()) return;
    DelegateLogAdEvent.Raise(adEvent, numbers, texts);
}

void AnalyticsBroadcaster::LogCustomEvent(std::string eventName, std::string itemName, float value,
                                          const NumericParams* numbers, const TextParams* texts) {
    if (!DelegateLogCustomEvent.HasListeners()) return;
    DelegateLogCustomEvent.Raise(Normalised(std::move(eventName)), Normalised(std::move(itemName)), value, numbers,
                                 texts);
}

void AnalyticsBroadcaster::LogFinancialCustomEvent(std::string eventName, std::string itemName, float value,
                                                   const NumericParams* numbers, const TextParams* texts) {
    if (!DelegateLogFinancialCustomEvent.HasListeners()) return;
    DelegateLogFinancialCustomEvent.Raise(Normalised(std::move(eventName)), Normalised(std::move(itemName)), value,
                                          numbers, texts);
}

void AnalyticsBroadcaster::LogEarnVirtualCurrency(std::string itemCategory, std::string itemName,
                                                  std::string virtualCurrencyName, float value) {
    if (!DelegateLogEarnVirtualCurrency.HasListeners()) return;
    DelegateLogEarnVirtualCurrency.Raise(Normalised(std::move(itemCategory)), Normalised(std::move(itemName)),
                                         Normalised(std::move(virtualCurrencyName)), value);
}

void AnalyticsBroadcaster::LogSpendVirtualCurrency(std::string itemCategory, std::string itemName,
                                                   std::string virtualCurrencyName, float value) {
    if (!DelegateLogSpendVirtualCurrency.HasListeners()) return;
    DelegateLogSpendVirtualCurrency.Raise(Normalised(std::move(itemCategory)), Normalised(std::move(itemName)),
                                          Normalised(std::move(virtualCurrencyName)), value);
}

void AnalyticsBroadcaster::LogCustomError(ErrorSeverity severity, std::string logMessage) {
    if (!DelegateLogCustomError.HasListeners()) return;
    DelegateLogCustomError.Raise(severity, Normalised(std::move(logMessage)));
}

void AnalyticsBroadcaster::SetUserProperties(const std::string& propertyName, std::string propertyValue,
                                             TextParams* texts, NumericParams* numbers) {
    if (!DelegateSetUserProperties.HasListeners()) return;
    TextParams created;
    TextParams& target = texts ? *texts : created;
    SetEntry(target, propertyName, Normalised(std::move(propertyValue)));
    Normalise(target);
    DelegateSetUserProperties.Raise(&target, numbers);
}

void AnalyticsBroadcaster::SetUserProperties(const std::string& propertyName, double propertyValue, TextParams* texts,
                                             NumericParams* numbers) {
    if (!DelegateSetUserProperties.HasListeners()) return;
    NumericParams created;
    NumericParams& target = numbers ? *numbers : created;
    SetEntry(target, propertyName, propertyValue);
    if (texts) Normalise(*texts);
    DelegateSetUserProperties.Raise(texts, &target);
}

void AnalyticsBroadcaster::SetUserProperties(TextParams& texts) {
    if (!DelegateSetUserProperties.HasListeners()) return;
    Normalise(texts);
    DelegateSetUserProperties.Raise(&texts, nullptr);
}

void AnalyticsBroadcaster::SetUserProperties(NumericParams& numbers) {
    if (!DelegateSetUserProperties.HasListeners()) return;
    DelegateSetUserProperties.Raise(nullptr, &numbers);
}

}  // namespace Quorvex::Analytics
