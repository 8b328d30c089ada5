#pragma once
// Remote overrides of single levels: other goals, more or fewer customers, other timing.

#include <vector>

#include "LevelInfo.h"

namespace data {

// The override of one level, by its 1-based id.
struct LevelInfoModifier {
    int levelID = 0;
    std::vector<TargetGroup> targetGroups;  // none: the level keeps its own goals
    int customerExtra = 0;
    float customerTimeMultiplier = 1.0f;

    LevelInfoModifier() = default;
    // A neutral override that carries the level's own goals.
    LevelInfoModifier(int levelID, const LevelInfo& levelInfo)
        : levelID(levelID), targetGroups(levelInfo.targetGroups) {}

    static void Describe(engine::Fields<LevelInfoModifier>& fields) {
        fields("levelID", &LevelInfoModifier::levelID)("targetGroups", &LevelInfoModifier::targetGroups)(
            "customerExtra", &LevelInfoModifier::customerExtra)("customerTimeMultiplier",
                                                                &LevelInfoModifier::customerTimeMultiplier);
    }
};

// The overrides of one map's levels.
struct LevelInfoListModifier {
    int mapID = 0;
    std::vector<LevelInfoModifier> levelInfoModifiers;

    // The first override of the level, or null.
    const LevelInfoModifier* Find(int levelID) const;

    static void Describe(engine::Fields<LevelInfoListModifier>& fields) {
        fields("mapID", &LevelInfoListModifier::mapID)("levelInfoModifiers",
                                                       &LevelInfoListModifier::levelInfoModifiers);
    }
};

}  // namespace data
