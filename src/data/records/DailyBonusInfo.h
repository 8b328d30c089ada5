#pragma once
// The daily bonus as the cloud record carries it: the last claim in Unix seconds and the day index.

#include <cstdint>

#include "EpochTimeConverter.h"
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"

namespace data {

struct DailyBonusInfo {
    int64_t bonusEpochTime = 0;
    int bonusIndex = 1;

    DailyBonusInfo() : DailyBonusInfo(engine::Clock::UtcNow(), 1) {}
    DailyBonusInfo(engine::Date dateTime, int index)
        : bonusEpochTime(EpochTimeConverter::ToUnixTime(dateTime)), bonusIndex(index) {}

    static void Describe(engine::Fields<DailyBonusInfo>& fields) {
        fields("bonusEpochTime", &DailyBonusInfo::bonusEpochTime)("bonusIndex", &DailyBonusInfo::bonusIndex);
    }
};

}  // namespace data
