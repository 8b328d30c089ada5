#pragma once
// A second attribution service that the game does not use: it keeps its place among the
// subscribers and sends nothing.

#include <map>
#include <string>

#include "AnalyticsSubscriber.h"

namespace Quorvex::Analytics {

// Registers nothing; its event tokens would be filled once such a service is connected.
class AdjustAnalyticsSubscriber final : public AnalyticsSubscriber {
public:
    static constexpr const char* LOG_PREFIX = "AdjustAnalyticsSubscriber: ";

    AdjustAnalyticsSubscriber() : AnalyticsSubscriber(LOG_PREFIX) {}

    void Init() override;

    std::map<std::string, std::string> eventStrings;
};

}  // namespace Quorvex::Analytics
