#pragma once
// What the local services are told to do next, by service name: the driver's `service NAME
// OUTCOME` and the tests script failures, cancellations and silence this way.

#include <string>
#include <string_view>

namespace local {

// The outcome each local service plays until told otherwise; the empty text means "behave normally".
class ScriptedOutcomes {
public:
    static void Set(std::string_view service, std::string_view outcome);
    static std::string Get(std::string_view service);
    static void Clear();
};

}  // namespace local
