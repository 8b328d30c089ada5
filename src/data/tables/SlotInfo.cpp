/*
 * Scales a map's slot prices in place and names the fields of a slot entry for the engine, with
 * the list passing the multiplier to each slot.
 */
#include "SlotInfo.h"

#include "UpgradePrices.h"

namespace data {

// The new lists keep their length, so the entry at level − 1 still belongs to the same level.
void SlotInfo::MultiplyPrices(float multiplier) {
    PriceInCoins = UpgradePrices::Multiply(PriceInCoins, multiplier);
    PriceInDiamonds = UpgradePrices::Multiply(PriceInDiamonds, multiplier);
}

void SlotInfo::Describe(engine::Fields<SlotInfo>& fields) {
    fields("SlotType", &SlotInfo::SlotType)("FirstDetail", &SlotInfo::FirstDetail)(
        "SecondDetail", &SlotInfo::SecondDetail)("PriceInCoins", &SlotInfo::PriceInCoins)("PriceInDiamonds",
                                                                                          &SlotInfo::PriceInDiamonds);
}

void SlotInfoList::MultiplyPrices(float multiplier) {
    for (auto& slot : SlotInfos) slot.MultiplyPrices(multiplier);
}

}  // namespace data
