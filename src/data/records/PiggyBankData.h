#pragma once
// The piggy bank's state: when its window ends, its tier and the diamonds collected.

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"

namespace data {

struct PiggyBankData {
    static constexpr int kDefaultHours = 8;

    engine::Date PiggyBankEndDate;
    int PiggyBankIndex = 0;
    int CollectedDiamonds = 0;

    PiggyBankData() : PiggyBankData(kDefaultHours, 0) {}
    PiggyBankData(int hours, int index)
        : PiggyBankEndDate(engine::Clock::Now().AddHours(hours)), PiggyBankIndex(index) {}

    static void Describe(engine::Fields<PiggyBankData>& fields) {
        fields("PiggyBankEndDate", &PiggyBankData::PiggyBankEndDate)("PiggyBankIndex", &PiggyBankData::PiggyBankIndex)(
            "CollectedDiamonds", &PiggyBankData::CollectedDiamonds);
    }
};

}  // namespace data
