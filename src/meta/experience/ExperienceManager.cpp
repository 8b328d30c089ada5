/*
 * Answers for the meter's fill and level from stored values, resolving a full fraction on reading
 * without changing the fields.
 */
#include "ExperienceManager.h"

namespace meta {

ENGINE_TYPE(ExperienceManager);

void ExperienceManager::Describe(engine::Fields<ExperienceManager>& fields) {
    fields("increaseAmount", &ExperienceManager::increaseAmount)("experiencePoints",
                                                                 &ExperienceManager::experiencePoints);
    fields("experiencePercentage", &ExperienceManager::experiencePercentage)("level", &ExperienceManager::level)(
        "levelUp", &ExperienceManager::levelUp);
}

float ExperienceManager::GetExperiencePercentage() const {
    return IsFull() ? 0 : experiencePercentage;
}

// At level 3 a fraction of 1.0 reads as level 4 with 0 filled, and 0.99 as level 3.
int ExperienceManager::GetExperienceLevel() const {
    return IsFull() ? level + 1 : level;
}

}  // namespace meta
