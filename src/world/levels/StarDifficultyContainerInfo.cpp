/*
 * Reads the table of difficulty looks and finds the entry for a given difficulty. The level list
 * and the level details each load their own copy in Awake and query it when they show a level.
 * Both the load and the lookup can come back empty, so callers test the results.
 */
#include "StarDifficultyContainerInfo.h"

#include <exception>

#include "engine/assets/Records.h"
#include "engine/core/Log.h"

namespace world {

ENGINE_TYPE(StarDifficultyContainer);
ENGINE_TYPE(StarDifficultyContainerInfo);

void StarDifficultyContainer::Describe(engine::Fields<StarDifficultyContainer>& fields) {
    fields("levelDifficulty", &StarDifficultyContainer::levelDifficulty)("levelButtonSprite",
                                                                         &StarDifficultyContainer::levelButtonSprite)(
        "playButtonSprite", &StarDifficultyContainer::playButtonSprite)("levelDifficultyText",
                                                                        &StarDifficultyContainer::levelDifficultyText)(
        "difficultyColor", &StarDifficultyContainer::difficultyColor);
}

void StarDifficultyContainerInfo::Describe(engine::Fields<StarDifficultyContainerInfo>& fields) {
    fields("containers", &StarDifficultyContainerInfo::containers);
}

std::optional<StarDifficultyContainerInfo> StarDifficultyContainerInfo::Load() {
    std::optional<StarDifficultyContainerInfo> info;
    // A load that throws is turned into a log line and an empty result, so the error does not
    // reach the caller's Awake.
    try {
        info = engine::Records::Load<StarDifficultyContainerInfo>(kAssetPath);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("StarDifficultyContainerInfo: ") + error.what());
    }
    if (!info) engine::Log::Error(std::string("StarDifficultyContainerInfo: no table at ") + kAssetPath);
    return info;
}

const StarDifficultyContainer* StarDifficultyContainerInfo::GetContainerByDifficituly(
    level::StarDifficulty difficulty) const {
    // With duplicate entries the earlier one wins. The returned pointer refers into containers, so
    // it is valid only while this table lives and its list is unchanged.
    for (const StarDifficultyContainer& container : containers)
        if (container.levelDifficulty == difficulty) return &container;
    return nullptr;
}

}  // namespace world
