#pragma once
// The one source of the current time for the meta-game's timers.

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace data {

// Answers with the device's own clock, so the answer is always there; timers that ask here follow
// any change of the device clock.
class InternetTimeValidator : public engine::Component {
public:
    static std::optional<engine::Date> GetTheTime() { return engine::Clock::Now(); }

    static void Describe(engine::Fields<InternetTimeValidator>&) {}
};

}  // namespace data
