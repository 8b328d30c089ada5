#pragma once
// One reward: a money type and an amount, or minutes of unlimited use of it.

#include <string>

#include "data/save/MoneyType.h"

namespace data {

// Granted through the reward popup; the give-away mark is carried along, never read.
struct CurrencyReward {
    MoneyType type = MoneyType::Coin;
    bool isUnlimited = false;
    // A count of the type, or minutes when unlimited.
    int amount = 0;
    bool isGiveAway = false;

    CurrencyReward() = default;
    CurrencyReward(MoneyType type, int amount, bool isUnlimited, bool isGiveAway)
        : type(type), isUnlimited(isUnlimited), amount(amount), isGiveAway(isGiveAway) {}

    // "Coin:500".
    std::string ToString() const;
    // All four fields alike: two rewards that differ only in the give-away mark are not equal.
    bool Equals(const CurrencyReward& other) const { return *this == other; }
    friend bool operator==(const CurrencyReward&, const CurrencyReward&) = default;
    // The same reward with the amount times `factor` in single precision, rounded up.
    friend CurrencyReward operator*(const CurrencyReward& reward, float factor);

    static void Describe(engine::Fields<CurrencyReward>& fields) {
        fields("type", &CurrencyReward::type)("isUnlimited", &CurrencyReward::isUnlimited)(
            "amount", &CurrencyReward::amount)("isGiveAway", &CurrencyReward::isGiveAway);
    }
};

}  // namespace data
