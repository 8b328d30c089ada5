#pragma once
// How each difficulty of a sub-level looks on the level list and the level details.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "level/TargetGroup.h"

namespace world {

// The look of one difficulty: the level button's face, the start button's face, the label's text
// (the term "Difficulty_" followed by it; empty hides the label) and the label's colour.
struct StarDifficultyContainer {
    level::StarDifficulty levelDifficulty = level::StarDifficulty::Easy;
    engine::SpriteName levelButtonSprite;
    engine::SpriteName playButtonSprite;
    std::string levelDifficultyText;
    engine::Color difficultyColor;

    static void Describe(engine::Fields<StarDifficultyContainer>& fields);
};

// The design asset "Data/Common/StarDifficultyContainer": one look per difficulty.
struct StarDifficultyContainerInfo {
    static constexpr const char* kAssetPath = "Data/Common/StarDifficultyContainer";
    static constexpr const char* kLabelTermPrefix = "Difficulty_";

    std::vector<StarDifficultyContainer> containers;

    static void Describe(engine::Fields<StarDifficultyContainerInfo>& fields);

    // The asset, or none when it is missing or broken (logged).
    static std::optional<StarDifficultyContainerInfo> Load();

    // The first look of that difficulty, or none.
    const StarDifficultyContainer* GetContainerByDifficituly(level::StarDifficulty difficulty) const;
    // The term of a look's label text.
    static std::string LabelTerm(const std::string& levelDifficultyText) {
        return kLabelTermPrefix + levelDifficultyText;
    }
};

}  // namespace world
