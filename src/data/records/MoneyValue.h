#pragma once
// A bundle of rewards, as store products, campaigns, the piggy bank and the starter pack give
// them: looked up by money type, scaled by a factor and printed.

#include <optional>
#include <string>
#include <vector>

#include "CurrencyReward.h"
#include "engine/core/Fields.h"

namespace data {

class MoneyValue {
public:
    // None: a bundle without a reward list.
    std::optional<std::vector<CurrencyReward>> rewards;

    MoneyValue() = default;
    explicit MoneyValue(std::vector<CurrencyReward> rewards) : rewards(std::move(rewards)) {}

    // Every amount times `y` in single precision, rounded up; the bundle itself stays.
    friend MoneyValue operator*(const MoneyValue& x, float y);
    // Every reward of this bundle is among the other's, and both hold as many.
    bool Equals(const MoneyValue* other) const;
    // The first reward of the type, or null.
    const CurrencyReward* GetReward(MoneyType type) const;
    // One "Coin:500" line per reward.
    std::string ToString() const;

    static void Describe(engine::Fields<MoneyValue>& fields) { fields("rewards", &MoneyValue::rewards); }
};

}  // namespace data
