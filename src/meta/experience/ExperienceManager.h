#pragma once
// A self-contained experience meter: points, the fraction of the current level and the level.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace meta {

// Keeps its own points and fraction beside the saved experience of level play, which is what the
// game shows; a full fraction (1 or more) reads as the next level with nothing of it filled yet.
class ExperienceManager : public engine::Component {
public:
    static constexpr float kDefaultIncreaseAmount = 1.75f;

    static void Describe(engine::Fields<ExperienceManager>& fields);

    // The fraction of the level filled, 0 once it is full.
    float GetExperiencePercentage() const;
    // The level, counting a full fraction as the next one.
    int GetExperienceLevel() const;
    int LevelUp() const { return levelUp; }

private:
    bool IsFull() const { return experiencePercentage >= 1; }

    float increaseAmount = kDefaultIncreaseAmount;
    float experiencePoints = 0;
    float experiencePercentage = 0;
    int level = 0;
    int levelUp = 0;
};

}  // namespace meta
