#pragma once
// Weighted rewards: a designer's list of prizes, of which those whose money is not in unlimited
// use make the pool that draws go against.

#include <vector>

#include "data/records/CurrencyReward.h"

namespace meta {

// One weighted entry of a prize list.
struct Prize {
    enum class Type { WIN, LOSS };

    Type type = Type::LOSS;
    data::CurrencyReward currencyReward;
    int percantageOfChance = 0;
    int cumulativePercentageOfChance = 0;  // running sum of the pool's weights up to this entry

    int CumulativePercentageOfChance() const { return cumulativePercentageOfChance; }
    void SetCumulativePercentageOfChance(int value) { cumulativePercentageOfChance = value; }

    static void Describe(engine::Fields<Prize>& fields) {
        fields("type", &Prize::type)("currencyReward", &Prize::currencyReward)("percantageOfChance",
                                                                               &Prize::percantageOfChance);
    }
};

// The design tables "Data/Common/PrizeList" and "Data/Common/PossibleRewardsList".
struct PrizeList {
    std::vector<Prize> listOfPrizes;
    int totalProbability = 0;
    std::vector<Prize> activePrizePool;

    static constexpr int kFallbackCoins = 250;

    void Clone(const PrizeList& cloneFrom);
    // The pool leaves out money types in unlimited use; weights add up in list order.
    void CalculateTotalProbability();
    // A weighted draw from the pool: the entry's own reward. An empty or weightless pool gives
    // 250 coins, never nothing.
    const data::CurrencyReward& SelectRandomReward();
    // The same draw, times the multiplier as a new reward when it is above 0.
    data::CurrencyReward SelectRandomReward(int withMultiplier);

    static void Describe(engine::Fields<PrizeList>& fields) { fields("listOfPrizes", &PrizeList::listOfPrizes); }
};

}  // namespace meta

ENGINE_ENUM(meta::Prize::Type, "WIN", "LOSS");
