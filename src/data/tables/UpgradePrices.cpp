/*
 * Scales a price list into a new one of equal length and order, leaving the input unchanged.
 */
#include "UpgradePrices.h"

namespace data {

namespace {

constexpr float kPriceStep = 10.0f;

}  // namespace

std::vector<int> UpgradePrices::Multiply(const std::vector<int>& prices, float multiplier) {
    std::vector<int> scaled;
    scaled.reserve(prices.size());
    for (int price : prices) {
        // The cast below drops the fraction: 45 at 1.5 gives 6.75, then 6, then 60. Results under
        // 10 become 0.
        const float tens = multiplier * static_cast<float>(price) / kPriceStep;
        scaled.push_back(static_cast<int>(tens) * static_cast<int>(kPriceStep));
    }
    return scaled;
}

}  // namespace data
