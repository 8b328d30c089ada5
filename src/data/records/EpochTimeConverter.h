#pragma once
// Dates as whole Unix seconds, the form of dates in the cloud records.

#include <cstdint>

#include "engine/core/Date.h"

namespace data {

// Converts between dates and seconds from 1970-01-01 00:00 UTC.
class EpochTimeConverter {
public:
    static inline const engine::Date UnixEpoch =
        engine::Date::FromTicks(engine::Date::kUnixEpochTicks, engine::DateKind::Utc);

    // A UTC date.
    static engine::Date FromUnixTime(int64_t unixTime) { return engine::Date::FromUnixSeconds(unixTime); }
    // A date of no stated zone counts as local time; half seconds go to the even second.
    static int64_t ToUnixTime(engine::Date date) { return date.ToUnixSeconds(); }
};

}  // namespace data
