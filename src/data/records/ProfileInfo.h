#pragma once
// The player's totals over the whole game, shown on the profile.

#include "engine/core/Fields.h"

namespace data {

struct ProfileInfo {
    int TotalEarnedCoins = 0;
    int TotalOrderedItems = 0;
    int TotalStars = 0;
    int TotalHappyCustomers = 0;

    static void Describe(engine::Fields<ProfileInfo>& fields) {
        fields("TotalEarnedCoins", &ProfileInfo::TotalEarnedCoins)(
            "TotalOrderedItems", &ProfileInfo::TotalOrderedItems)("TotalStars", &ProfileInfo::TotalStars)(
            "TotalHappyCustomers", &ProfileInfo::TotalHappyCustomers);
    }
};

}  // namespace data
