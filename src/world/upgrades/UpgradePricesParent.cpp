/*
 * Collects the price texts below the object on waking and writes a level's two prices into its
 * pair.
 */
#include "UpgradePricesParent.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace world {

ENGINE_TYPE(UpgradePricesParent);

void UpgradePricesParent::Describe(engine::Fields<UpgradePricesParent>&) {}

void UpgradePricesParent::Awake() {
    prices.clear();
    for (auto* text : GetObject().FindAllInChildren<engine::Text>(true)) prices.emplace_back(text);
}

void UpgradePricesParent::ChangeUpgradePrice(int upgradeLevel, int coinPrice, int diamondPrice) {
    // Level 2 uses texts 4 and 5, so six must exist. A negative level wraps here, but is turned
    // away before the index is used.
    const size_t coinIndex = 2 * static_cast<size_t>(upgradeLevel);
    if (upgradeLevel < 0 || coinIndex + 1 >= prices.size()) return;
    if (prices[coinIndex]) prices[coinIndex]->SetText(std::to_string(coinPrice));
    if (prices[coinIndex + 1]) prices[coinIndex + 1]->SetText(std::to_string(diamondPrice));
}

}  // namespace world
