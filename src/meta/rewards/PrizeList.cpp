/*
 * Draws rewards by weight: CalculateTotalProbability builds a pool with running sums, and
 * SelectRandomReward takes the first entry whose sum exceeds a random number.
 */
#include "PrizeList.h"

#include "data/save/SaveManager.h"
#include "engine/core/Random.h"

namespace meta {

ENGINE_TYPE(PrizeList);

// Leaves totalProbability untouched, so CalculateTotalProbability must run before a draw.
void PrizeList::Clone(const PrizeList& cloneFrom) {
    listOfPrizes = cloneFrom.listOfPrizes;
    activePrizePool = cloneFrom.listOfPrizes;
}

void PrizeList::CalculateTotalProbability() {
    activePrizePool.clear();
    totalProbability = 0;
    for (const auto& prize : listOfPrizes) {
        if (data::SaveManager::HasUnlimitedMoney(prize.currencyReward.type)) continue;
        totalProbability += prize.percantageOfChance;
        activePrizePool.push_back(prize);
        activePrizePool.back().cumulativePercentageOfChance = totalProbability;
    }
}

const data::CurrencyReward& PrizeList::SelectRandomReward() {
    static const data::CurrencyReward fallback(data::MoneyType::Coin, kFallbackCoins, false, false);
    const int draw = engine::Random::Shared().Range(0, totalProbability);
    // Weights 50, 30 and 20 give sums 50, 80 and 100, so a draw of 50 takes the second entry. The
    // returned reference lasts only until the pool is rebuilt.
    for (const auto& prize : activePrizePool)
        if (prize.cumulativePercentageOfChance > draw) return prize.currencyReward;
    return fallback;
}

data::CurrencyReward PrizeList::SelectRandomReward(int withMultiplier) {
    const data::CurrencyReward& drawn = SelectRandomReward();
    if (withMultiplier <= 0) return drawn;
    return drawn * static_cast<float>(withMultiplier);
}

}  // namespace meta
