/*
 * Formats a reward as text and scales its amount, leaving the original unchanged.
 */
#include "CurrencyReward.h"

#include <cmath>

#include <fmt/format.h>

namespace data {

std::string CurrencyReward::ToString() const {
    return fmt::format("{}:{}", engine::detail::FormatEnum(engine::EnumNames<MoneyType>::Get(), static_cast<int>(type)),
                       amount);
}

CurrencyReward operator*(const CurrencyReward& reward, float factor) {
    CurrencyReward scaled = reward;
    // Rounding up keeps fractions: 5 times 1.5 is 7.5 and becomes 8.
    scaled.amount = static_cast<int>(std::ceil(static_cast<float>(reward.amount) * factor));
    return scaled;
}

}  // namespace data
