#pragma once
// The level details beside the level list: name, stars, goals, difficulty, boosts and start.

#include <optional>

#include "StarDifficultyContainerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace level {
class MenuManager;
class TargetUIManager;
}  // namespace level

namespace meta {
class BoostManager;
}  // namespace meta

namespace world {

class LevelGeneralInfoManager;
class LevelStartButton;

// Shows the selected level of the current map: its name, its stars, the goals and difficulty of
// the sub-level it would play next (with the level's remote override applied) and the boost row.
// Each time it is shown it selects the first level without stars. The start button spends the
// chosen boosts and asks the level loader to start the level; with no energy the loader says so
// and no boost is spent.
class LevelDetails : public engine::Component {
public:
    static constexpr const char* kMissingPartsError = "Fill the necessary components";
    static constexpr const char* kLevelNameFormat = "{}-{}";
    static constexpr int kHighestSubLevel = 2;

    static void Describe(engine::Fields<LevelDetails>& fields);

    void SetTheLevelDetails(int levelIndex);
    void SetTheLatestLevelDetails();
    void StartTheMap();
    // Spends the chosen boosts only.
    void UseBoost();
    // In spite of its name, the selected level's index.
    int GetCurrentlySelectedMapId() const { return currentlySelectedMapId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void StartPressed();
    level::MenuManager* LevelLoader() const;

    engine::Ref<LevelGeneralInfoManager> levelGeneralInfoManager;
    engine::Ref<level::TargetUIManager> targetUI;
    engine::Ref<meta::BoostManager> boostManager;
    engine::Ref<LevelStartButton> levelStartButton;
    std::optional<StarDifficultyContainerInfo> difficultyContainer;
    int currentlySelectedMapId = 0;
    bool startRequested = false;
};

}  // namespace world
