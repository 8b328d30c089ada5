/*
 * Fills the details panel from the current map's data and starts the chosen level on request.
 * Showing the panel picks the level given by GetLastUnlockedLevelId; SetTheLevelDetails then
 * derives the sub-level from the star count and hands name, stars, goals and difficulty look to
 * the child components. The index is kept in currentlySelectedMapId, which StartTheMap later
 * passes to the level loader. Awake has to find the child components before Start can hook the
 * start button.
 */
#include "LevelDetails.h"

#include <algorithm>

#include <fmt/format.h>

#include "LevelGeneralInfoManager.h"
#include "LevelStartButton.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "level/screens/MenuManager.h"
#include "level/screens/TargetUIManager.h"
#include "meta/boosts/BoostManager.h"
#include "shell/sound/SoundManagerWwise.h"

namespace world {

ENGINE_TYPE(LevelDetails);

namespace {

// Gives 0 for missing unlock data, an index outside the star list or a negative entry, so the
// caller can use the result as an index without a lower bound check.
int StarsOf(const data::DataManager& map, int levelIndex) {
    const auto& unlock = map.LevelUnlockInfo();
    if (!unlock || levelIndex < 0 || levelIndex >= static_cast<int>(unlock->LevelStars.size())) return 0;
    return std::max(unlock->LevelStars[static_cast<size_t>(levelIndex)], 0);
}

}  // namespace

void LevelDetails::Describe(engine::Fields<LevelDetails>& fields) {
    fields("levelGeneralInfoManager", &LevelDetails::levelGeneralInfoManager)("targetUI", &LevelDetails::targetUI)(
        "boostManager", &LevelDetails::boostManager)("levelStartButton", &LevelDetails::levelStartButton)(
        "currentlySelectedMapId", &LevelDetails::currentlySelectedMapId);
    fields.Call("SetTheLevelDetails", &LevelDetails::SetTheLevelDetails);
    fields.Call("SetTheLatestLevelDetails", &LevelDetails::SetTheLatestLevelDetails);
    fields.Call("StartTheMap", &LevelDetails::StartTheMap);
    fields.Call("UseBoost", &LevelDetails::UseBoost);
}

void LevelDetails::Awake() {
    engine::Object& self = GetObject();
    if (!levelGeneralInfoManager) levelGeneralInfoManager = self.FindInChildren<LevelGeneralInfoManager>(true);
    if (!targetUI) targetUI = self.FindInChildren<level::TargetUIManager>(true);
    if (!boostManager) boostManager = self.FindInChildren<meta::BoostManager>(true);
    if (!levelStartButton) levelStartButton = self.FindInChildren<LevelStartButton>(true);
    difficultyContainer = StarDifficultyContainerInfo::Load();
    // Missing parts are logged and nothing more; the other methods test these references before
    // using them.
    if (!levelGeneralInfoManager || !targetUI || !boostManager) engine::Log::Error(kMissingPartsError);
}

void LevelDetails::Start() {
    if (levelStartButton) levelStartButton->AddActionToOnclick([this] { StartPressed(); });
}

void LevelDetails::OnEnable() {
    // Showing the panel again makes the start button usable after an earlier press had started a
    // level.
    startRequested = false;
    if (targetUI) targetUI->Init();
    const auto* map = data::CommonDataManager::CurrentMap();
    if (map && map->FoodTypeMap()) SetTheLatestLevelDetails();
}

void LevelDetails::SetTheLatestLevelDetails() {
    if (const auto* map = data::CommonDataManager::CurrentMap()) SetTheLevelDetails(map->GetLastUnlockedLevelId());
}

void LevelDetails::SetTheLevelDetails(int levelIndex) {
    auto* map = data::CommonDataManager::CurrentMap();
    if (!map) return;
    // The level has to be set on the map first, because LevelInfo below is read back from the same
    // map.
    map->SetLevelInfo(data::CommonDataManager::CurrentMapID(), levelIndex);
    const auto& levelInfo = map->LevelInfo();
    if (!levelInfo || levelInfo->targetGroups.empty()) return;
    const int stars = StarsOf(*map, levelIndex);
    // The star count doubles as the index of the next goal group: 1 star picks the second group.
    // With 3 stars and three groups the result is min(3, 2, 2) = 2, so a finished level stays on
    // its last group. The empty check above keeps the upper bound from becoming -1.
    const int subLevel = std::min({stars, kHighestSubLevel, static_cast<int>(levelInfo->targetGroups.size()) - 1});
    const level::TargetGroup& goals = levelInfo->targetGroups[static_cast<size_t>(subLevel)];
    // Both numbers are shown counting from 1: index 11 with 1 star reads "12-2", and with 3 stars
    // min(4, 3) gives "12-3".
    const std::string name = fmt::format(kLevelNameFormat, levelIndex + 1, std::min(stars + 1, kHighestSubLevel + 1));

    if (targetUI) targetUI->SetTargetUI(goals);
    // Set after the early returns, so a level without goals leaves the previous selection as the
    // one to start.
    currentlySelectedMapId = levelIndex;
    if (levelGeneralInfoManager) levelGeneralInfoManager->SetNameAndStar(name, stars);

    const StarDifficultyContainer* look =
        difficultyContainer ? difficultyContainer->GetContainerByDifficituly(goals.starDifficulty) : nullptr;
    // Without a look for this difficulty the name, stars and goals are already updated, while the
    // label and the start button keep their former face.
    if (!look) return;
    // An empty text stays empty instead of becoming the bare prefix, since SetDifficultyDetails
    // hides the label on an empty string.
    const std::string label = look->levelDifficultyText.empty()
                                  ? std::string()
                                  : StarDifficultyContainerInfo::LabelTerm(look->levelDifficultyText);
    if (levelGeneralInfoManager) levelGeneralInfoManager->SetDifficultyDetails(label, look->difficultyColor);
    if (levelStartButton) levelStartButton->ChangePlayButtonSprite(look->playButtonSprite);
}

// Boosts are spent only when the level can start: without energy the loader shows its popup and
// the chosen boosts stay in stock.
// A press that starts the level is the only one until the details are shown again, since the
// screen stays clickable while it fades out.
void LevelDetails::StartPressed() {
    if (startRequested) return;
    if (data::SaveManager::HasSufficientMoney(data::MoneyType::Health, 1)) {
        // Set only when there is enough energy, so a refused press can be repeated.
        startRequested = true;
        UseBoost();
    }
    StartTheMap();
}

void LevelDetails::UseBoost() {
    if (boostManager) boostManager->UseTheBoosts();
}

// Neither spends boosts nor looks at startRequested; StartPressed handles both before calling it.
void LevelDetails::StartTheMap() {
    if (auto* loader = LevelLoader())
        loader->LoadGameCanvasAndStartTheGame(data::CommonDataManager::CurrentMapID(), currentlySelectedMapId);
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::ui_level_selected);
}

level::MenuManager* LevelDetails::LevelLoader() const {
    return GetObject().FindInParents<level::MenuManager>();
}

}  // namespace world
