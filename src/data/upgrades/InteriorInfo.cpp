/*
 * Lists the interior table's fields for the engine and reprices the table, the list passing the
 * multiplier on to its rows.
 */
#include "InteriorInfo.h"

#include "data/tables/UpgradePrices.h"

namespace data {

// The results replace the stored prices, so a second call works on prices that are already
// multiplied.
void InteriorInfo::MultiplyPrices(float multiplier) {
    PriceInCoins = UpgradePrices::Multiply(PriceInCoins, multiplier);
    PriceInDiamonds = UpgradePrices::Multiply(PriceInDiamonds, multiplier);
}

void InteriorInfo::Describe(engine::Fields<InteriorInfo>& fields) {
    fields("ItemType", &InteriorInfo::ItemType)("FirstDetail", &InteriorInfo::FirstDetail)(
        "SecondDetail", &InteriorInfo::SecondDetail)("PriceInCoins", &InteriorInfo::PriceInCoins)(
        "PriceInDiamonds", &InteriorInfo::PriceInDiamonds);
}

void InteriorInfoList::MultiplyPrices(float multiplier) {
    for (auto& interior : InteriorInfos) interior.MultiplyPrices(multiplier);
}

}  // namespace data
