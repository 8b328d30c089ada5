#include "PrizeList.h"

#include "data/save/SaveManager.h"

namespace meta {

ENGINE_TYPE(PrizeList);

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

}  // namespace meta
