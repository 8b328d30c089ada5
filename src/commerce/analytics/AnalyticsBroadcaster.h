#pragma once
// The one hub through which the game reports play to the analytics services.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace commerce {

// Senders call the hub; it fills empty texts with "N/A" and hands the call to every handler
// registered for it, in order. With no handler a call does nothing at all.
class AnalyticsBroadcaster {
public:
    using NumericParameters = std::vector<std::pair<std::string, double>>;
    using TextParameters = std::vector<std::pair<std::string, std::string>>;
    // eventName, itemName, value, extra numbers (or none), extra texts (or none).
    using LogCustomEventDelegate =
        engine::Event<const std::string&, const std::string&, float, const NumericParameters*, const TextParameters*>;

    static inline LogCustomEventDelegate DelegateLogCustomEvent;

    static constexpr std::string_view kNotAvailable = "N/A";

    // The extra parameters go on unchanged.
    static void LogCustomEvent(std::string_view eventName, std::string_view itemName, float value,
                               const NumericParameters* numericParameters = nullptr,
                               const TextParameters* textParameters = nullptr);

private:
    static std::string Normalised(std::string_view text) { return std::string(text.empty() ? kNotAvailable : text); }
};

}  // namespace commerce
