/*
 * Scales a map's item prices in place and names the fields of an item entry for the engine. The
 * list passes the multiplier on to each item.
 */
#include "ItemInfo.h"

#include "UpgradePrices.h"

namespace data {

// Works on the current prices, so repeated calls compound: 100 at 1.5 becomes 150, then 220 after
// rounding.
void ItemInfo::MultiplyPrices(float multiplier) {
    PriceInCoins = UpgradePrices::Multiply(PriceInCoins, multiplier);
    PriceInDiamonds = UpgradePrices::Multiply(PriceInDiamonds, multiplier);
}

void ItemInfo::Describe(engine::Fields<ItemInfo>& fields) {
    fields("isNonUgradable", &ItemInfo::isNonUgradable)("ItemFoodType", &ItemInfo::ItemFoodType)(
        "upgradeTogetherList", &ItemInfo::upgradeTogetherList)("FirstDetail", &ItemInfo::FirstDetail)(
        "SecondDetail", &ItemInfo::SecondDetail)("PriceInCoins", &ItemInfo::PriceInCoins)("PriceInDiamonds",
                                                                                          &ItemInfo::PriceInDiamonds);
}

void ItemInfoList::MultiplyPrices(float multiplier) {
    for (auto& item : ItemInfos) item.MultiplyPrices(multiplier);
}

}  // namespace data
