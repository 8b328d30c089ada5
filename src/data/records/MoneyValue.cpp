/*
 * Scales, compares, searches and prints reward bundles, keeping a bundle without a list apart from
 * one whose list is empty. None of these operations changes its operands.
 */
#include "MoneyValue.h"

#include <algorithm>
#include <cmath>

namespace data {

MoneyValue operator*(const MoneyValue& x, float y) {
    MoneyValue scaled;
    if (!x.rewards) return scaled;
    // An empty list thus scales to an empty list, not to none.
    scaled.rewards.emplace();
    for (const auto& reward : *x.rewards) {
        CurrencyReward copy = reward;
        // 5 times 1.5 is 7.5 and becomes 8.
        copy.amount = static_cast<int>(std::ceil(static_cast<float>(reward.amount) * y));
        scaled.rewards->push_back(copy);
    }
    return scaled;
}

bool MoneyValue::Equals(const MoneyValue* other) const {
    // Two bundles without lists do not count as equal.
    if (!rewards || !other || !other->rewards || other->rewards->size() != rewards->size()) return false;
    // Order plays no part.
    return std::all_of(rewards->begin(), rewards->end(), [&](const CurrencyReward& reward) {
        return std::find(other->rewards->begin(), other->rewards->end(), reward) != other->rewards->end();
    });
}

const CurrencyReward* MoneyValue::GetReward(MoneyType type) const {
    if (!rewards) return nullptr;
    const auto found = std::find_if(rewards->begin(), rewards->end(),
                                    [type](const CurrencyReward& reward) { return reward.type == type; });
    // Points into this bundle's list, so it is valid only until that list changes.
    return found == rewards->end() ? nullptr : &*found;
}

std::string MoneyValue::ToString() const {
    std::string text;
    if (!rewards) return text;
    for (const auto& reward : *rewards) text += reward.ToString() + "\n";
    return text;
}

}  // namespace data
