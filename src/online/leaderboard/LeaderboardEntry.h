#pragma once
// The weekly leaderboard's records as the cloud keeps them.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace online {

// One player's weekly entry. The coins are kept negated, so that the board's ascending order
// puts the best earners first.
struct LeaderboardEntry {
    int avatarIndex = 0;
    std::string userName;
    int earnCoin = 0;

    static void Describe(engine::Fields<LeaderboardEntry>& fields) {
        fields("avatarIndex", &LeaderboardEntry::avatarIndex)("userName", &LeaderboardEntry::userName)(
            "earnCoin", &LeaderboardEntry::earnCoin);
    }
};

// What the backend counts of the week's board: the number of scores and their percentiles.
struct LeaderboardStats {
    int scoreCount = 0;
    std::vector<int> percentiles;

    static void Describe(engine::Fields<LeaderboardStats>& fields) {
        fields("scoreCount", &LeaderboardStats::scoreCount)("percentiles", &LeaderboardStats::percentiles);
    }
};

}  // namespace online
