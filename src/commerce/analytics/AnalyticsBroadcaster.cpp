/*
 * Passes analytics reports to the event list of their kind. A report whose list has no listeners
 * returns before any text is copied or changed; otherwise empty texts are replaced and the event
 * is raised within the call. The purchase variants for each platform meet in LogInAppPurchase,
 * which also sets a user property. The SetUserProperties overloads edit the sender's dictionaries
 * in place, or a local one when the sender gives none.
 */
#include "AnalyticsBroadcaster.h"

namespace Quorvex::Analytics {

namespace {

// Returns an owned string, because handlers take const std::string&. Used as an argument of Raise,
// the temporary lives until Raise returns, so a handler that keeps the text must copy it.
std::string Normalised(std::string_view text) {
    return std::string(text.empty() ? AnalyticsBroadcaster::kNotAvailable : text);
}

// Edits values in place and leaves keys and order alone: {"country", ""} becomes {"country",
// "N/A"}.
void Normalise(TextParams& texts) {
    for (auto& entry : texts)
        if (entry.second.empty()) entry.second = AnalyticsBroadcaster::kNotAvailable;
}

// Gives the vector the behaviour of a dictionary while keeping its order. Setting a to 3 in {a: 1,
// b: 2} gives {a: 3, b: 2}, while setting c appends it at the end. Only the first entry with the
// key is updated.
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

void AnalyticsBroadcaster::LogInAppPurchase(std::string_view itemCategory, std::string_view itemName,
                                            std::string_view transactionId, std::string_view currencyName,
                                            std::string_view purchaseDate, std::string_view purchaseState, float value,
                                            std::string_view receipt, std::string_view platform) {
    // Returning here also skips the purchaser mark below, even if user properties have listeners.
    if (!DelegateLogInAppPurchase.HasListeners()) return;
    DelegateLogInAppPurchase.Raise(Normalised(itemCategory), Normalised(itemName), Normalised(transactionId),
                                   Normalised(currencyName), Normalised(purchaseDate), Normalised(purchaseState), value,
                                   Normalised(receipt), Normalised(platform));
    // Travels on the user-property list, after the purchase handlers have run. With both
    // dictionaries null, a local one holding just this entry is sent.
    SetUserProperties("IsPurchaser", std::string_view("true"), nullptr, nullptr);
}

void AnalyticsBroadcaster::LogInAppPurchaseAndroid(std::string_view itemCategory, std::string_view itemName,
                                                   std::string_view transactionId, std::string_view currencyName,
                                                   std::string_view purchaseDate, std::string_view purchaseState,
                                                   float value, std::string_view receipt) {
    // Adds only the platform name; the texts go on raw and are normalised once, in the shared
    // method.
    LogInAppPurchase(itemCategory, itemName, transactionId, currencyName, purchaseDate, purchaseState, value, receipt,
                     "Android");
}

void AnalyticsBroadcaster::LogInAppPurchaseIOS(std::string_view itemCategory, std::string_view itemName,
                                               std::string_view transactionId, std::string_view currencyName,
                                               std::string_view purchaseDate, std::string_view purchaseState,
                                               float value, std::string_view receipt) {
    LogInAppPurchase(itemCategory, itemName, transactionId, currencyName, purchaseDate, purchaseState, value, receipt,
                     "IOS");
}

void AnalyticsBroadcaster::LogAdEvent(AdCondition adEvent, const NumericParams* numbers, const TextParams* texts) {
    if (!DelegateLogAdEvent.HasListeners()) return;
    // Both pointers are handed on as given, null included, so a handler must check them before
    // use.
    DelegateLogAdEvent.Raise(adEvent, numbers, texts);
}

void AnalyticsBroadcaster::LogCustomEvent(std::string_view eventName, std::string_view itemName, float value,
                                          const NumericParams* numbers, const TextParams* texts) {
    if (!DelegateLogCustomEvent.HasListeners()) return;
    // The two names reach handlers as normalised copies, while the optional dictionaries are
    // passed by pointer as they are.
    DelegateLogCustomEvent.Raise(Normalised(eventName), Normalised(itemName), value, numbers, texts);
}

void AnalyticsBroadcaster::LogFinancialCustomEvent(std::string_view eventName, std::string_view itemName, float value,
                                                   const NumericParams* numbers, const TextParams* texts) {
    if (!DelegateLogFinancialCustomEvent.HasListeners()) return;
    // Same shape as a custom event but a separate list, so a handler hears both kinds only if it
    // is registered on both.
    DelegateLogFinancialCustomEvent.Raise(Normalised(eventName), Normalised(itemName), value, numbers, texts);
}

void AnalyticsBroadcaster::LogEarnVirtualCurrency(std::string_view itemCategory, std::string_view itemName,
                                                  std::string_view virtualCurrencyName, float value) {
    if (!DelegateLogEarnVirtualCurrency.HasListeners()) return;
    // The value is passed on unchanged; what marks it as earned is the list it is raised on.
    DelegateLogEarnVirtualCurrency.Raise(Normalised(itemCategory), Normalised(itemName),
                                         Normalised(virtualCurrencyName), value);
}

void AnalyticsBroadcaster::LogSpendVirtualCurrency(std::string_view itemCategory, std::string_view itemName,
                                                   std::string_view virtualCurrencyName, float value) {
    if (!DelegateLogSpendVirtualCurrency.HasListeners()) return;
    // Spending is not negated: a spend of 50 arrives as 50, and only the list tells it from an
    // earning.
    DelegateLogSpendVirtualCurrency.Raise(Normalised(itemCategory), Normalised(itemName),
                                          Normalised(virtualCurrencyName), value);
}

void AnalyticsBroadcaster::LogCustomError(ErrorSeverity severity, std::string_view logMessage) {
    if (!DelegateLogCustomError.HasListeners()) return;
    DelegateLogCustomError.Raise(severity, Normalised(logMessage));
}

void AnalyticsBroadcaster::SetUserProperties(const std::string& propertyName, std::string_view propertyValue,
                                             TextParams* texts, NumericParams* numbers) {
    // Precedes every write, so without listeners the sender's dictionary stays untouched.
    if (!DelegateSetUserProperties.HasListeners()) return;
    TextParams created;
    // Writes into the sender's dictionary when there is one, so the new property is still there
    // after the call. The local one dies on return, and handlers may use the pointer only during
    // the call.
    TextParams& target = texts ? *texts : created;
    SetEntry(target, propertyName, Normalised(propertyValue));
    // Covers the entries the sender already had, as the new value was normalised on the line
    // above.
    Normalise(target);
    DelegateSetUserProperties.Raise(&target, numbers);
}

void AnalyticsBroadcaster::SetUserProperties(const std::string& propertyName, double propertyValue, TextParams* texts,
                                             NumericParams* numbers) {
    if (!DelegateSetUserProperties.HasListeners()) return;
    NumericParams created;
    // A numeric property goes into the number dictionary. The text dictionary is only normalised
    // here, and stays null for the handlers if none was given.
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
    // Numbers have no empty form to replace, so they go out as they are, with null for the texts.
    DelegateSetUserProperties.Raise(nullptr, &numbers);
}

}  // namespace Quorvex::Analytics
