#pragma once
// The experience needed at each experience level, one table for the whole game.

#include <vector>

#include "engine/core/Fields.h"

namespace data {

// The table "Data/Common/ExperienceInfo": entry n is the experience needed at level n.
struct ExperienceInfo {
    std::vector<int> LevelExperienceInfo;

    void Clone(const ExperienceInfo& cloneFrom) { LevelExperienceInfo = cloneFrom.LevelExperienceInfo; }

    static void Describe(engine::Fields<ExperienceInfo>& fields) {
        fields("LevelExperienceInfo", &ExperienceInfo::LevelExperienceInfo);
    }
};

}  // namespace data
