#pragma once
// Keeps the remote overrides of single levels, caches them in the save so that they apply from
// the next start on, and answers the override of one level.

#include <optional>
#include <string>
#include <vector>

#include "LevelInfoModifier.h"
#include "engine/core/Component.h"

namespace data {

class LevelInfoListModifierManager : public engine::Component {
public:
    static LevelInfoListModifierManager* Instance() { return instance; }

    // The first override of the level (1-based) in the map's first entry; null when none.
    const LevelInfoModifier* GetLevelInfoListModifier(int mapID, int levelID) const;
    // Makes the list (possibly none) the active one and saves it; levels take it when next set.
    void LevelInfoListModifiersChanged(std::optional<std::vector<LevelInfoListModifier>> changedData);
    // The "general" section changed: while it is enabled its list becomes the active one.
    void OnRemoteConfigInitialized(const std::string& configKey);

    std::optional<std::vector<LevelInfoListModifier>> activeLevelInfoListModifiers;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline LevelInfoListModifierManager* instance = nullptr;
};

}  // namespace data
