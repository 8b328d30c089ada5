#pragma once
// The rounding of upgrade prices that a remote multiplier changes.

#include <vector>

namespace data {

// Scales price lists, rounding each price down to tens, as the shop shows them.
class UpgradePrices {
public:
    // A new list of trunc(multiplier × p / 10) × 10 in single precision; even a multiplier of 1
    // floors 125 to 120.
    static std::vector<int> Multiply(const std::vector<int>& prices, float multiplier);
};

}  // namespace data
