#pragma once
// The player's progress over all maps.

#include <string>
#include <vector>

#include "data/save/MapId.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"

namespace data {

// Completed levels and stars per map (index map id minus 1), the install date, plays towards the
// next level-up reward, who invited the player and whether the player has ever bought anything.
struct ProgressInfo {
    std::vector<int> CompletedLevelCounts;
    std::vector<int> TotalStarCounts;
    engine::Date appStartDate;
    int PlayCountForExp = 0;
    std::string ReferrerID;
    bool isPurchaser = false;

    ProgressInfo() : ProgressInfo(MapId::kTotalMapCount) {}
    explicit ProgressInfo(int mapCount);

    static void Describe(engine::Fields<ProgressInfo>& fields) {
        fields("CompletedLevelCounts", &ProgressInfo::CompletedLevelCounts)(
            "TotalStarCounts", &ProgressInfo::TotalStarCounts)("appStartDate", &ProgressInfo::appStartDate)(
            "PlayCountForExp", &ProgressInfo::PlayCountForExp)("ReferrerID", &ProgressInfo::ReferrerID)(
            "isPurchaser", &ProgressInfo::isPurchaser);
    }
};

}  // namespace data
