#pragma once
// The stars of every level of one map, and the plays since each last gained a star.

#include <vector>

#include "engine/core/Fields.h"

namespace data {

struct LevelUnlockInfo {
    static constexpr int kDefaultLevelCount = 40;

    std::vector<int> LevelStars;
    std::vector<int> PlayCountForStar;

    LevelUnlockInfo() : LevelUnlockInfo(kDefaultLevelCount) {}
    explicit LevelUnlockInfo(int levelCount) : LevelStars(Count(levelCount)), PlayCountForStar(Count(levelCount)) {}

    static void Describe(engine::Fields<LevelUnlockInfo>& fields) {
        fields("LevelStars", &LevelUnlockInfo::LevelStars)("PlayCountForStar", &LevelUnlockInfo::PlayCountForStar);
    }

private:
    static size_t Count(int levelCount) { return levelCount > 0 ? static_cast<size_t>(levelCount) : 0; }
};

}  // namespace data
