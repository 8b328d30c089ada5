/*
 * Keeps the grid of level buttons in step with the current map's stars. Start and later enables
 * copy the stars into levelStarArray, create missing buttons, then run UpdateTheButtons, which
 * arranges them, selects the recommended level and scrolls to it after a delay. levelStarArray
 * must be refreshed first, because its size decides how many buttons are made and how many levels
 * can be listed. Arranging the buttons also sets currentGoal, which the scroll step needs.
 */
#include "LevelMenu.h"

#include <algorithm>

#include "LevelButton.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "level/GamePlayController.h"
#include "level/TopMenuManager.h"
#include "level/screens/MenuManager.h"
#include "shell/developer/Cheater.h"
#include "shell/toolkit/ButtonListManager.h"
#include "shell/toolkit/ScrollRectController.h"

namespace world {

ENGINE_TYPE(LevelMenu);

namespace {

std::vector<int> CurrentStars() {
    const auto* map = data::CommonDataManager::CurrentMap();
    if (!map || !map->LevelUnlockInfo()) return {};
    return map->LevelUnlockInfo()->LevelStars;
}

// The difficulty of the sub-level a level plays next, from the designed goal groups.
std::optional<level::StarDifficulty> DesignedDifficulty(int index, int stars) {
    const auto* map = data::CommonDataManager::CurrentMap();
    if (!map || !map->LevelInfoList()) return std::nullopt;
    const auto& levels = map->LevelInfoList()->LevelList;
    if (index < 0 || index >= static_cast<int>(levels.size())) return std::nullopt;
    const auto& groups = levels[static_cast<size_t>(index)].targetGroups;
    if (groups.empty()) return std::nullopt;
    // Stars select the goal group, capped by the groups that exist: 3 stars clamp to 2, and with
    // two groups min(2, 1) gives the second one.
    const int subLevel = std::min(std::clamp(stars, 0, 2), static_cast<int>(groups.size()) - 1);
    return groups[static_cast<size_t>(subLevel)].starDifficulty;
}

}  // namespace

void LevelMenu::Describe(engine::Fields<LevelMenu>& fields) {
    fields("levelButtonObject", &LevelMenu::levelButtonObject)("buttonListManager", &LevelMenu::buttonListManager)(
        "scrollRectSnap", &LevelMenu::scrollRectSnap)("startFlag", &LevelMenu::startFlag)(
        "levelStarArray", &LevelMenu::levelStarArray)("currentGoal", &LevelMenu::currentGoal);
    fields.Call("UpdateTheButtons", &LevelMenu::UpdateTheButtons);
    fields.Call("RelocateTheScroll", &LevelMenu::RelocateTheScroll);
    fields.Call("PlayTheGame", &LevelMenu::PlayTheGame);
}

// The limit grows when the index reaches it: 14 lists 15 levels, 15 lists 30, and 30 lists the
// full map.
int LevelMenu::ListedLevelCount(int lastUnlocked, int levelCount) {
    if (lastUnlocked < goal1) return goal1;
    if (lastUnlocked < goal2) return goal2;
    return levelCount;
}

void LevelMenu::Awake() {
    engine::Object& self = GetObject();
    if (!buttonListManager) buttonListManager = self.FindInChildren<shell::ButtonListManager>(true);
    if (!scrollRectSnap) scrollRectSnap = self.FindInChildren<shell::ScrollRectController>(true);
    menuManager = self.FindInParents<level::MenuManager>();
    difficultyContainer = StarDifficultyContainerInfo::Load();
    scrollView = self.FindInChildren<engine::ScrollView>(true);
    if (scrollView) {
        scrollBar = scrollView->GetObject().FindInChildren<engine::Slider>(true);
        scrollView->onValueChanged.AddListener(this, &LevelMenu::FollowScroll);
    }
}

void LevelMenu::FollowScroll(glm::vec2 position) {
    // Setting the value without notifying keeps the bar from raising its own change event in
    // answer to a scroll.
    if (scrollBar) scrollBar->SetValueWithoutNotify(position.y);
}

void LevelMenu::Start() {
    levelStarArray = CurrentStars();
    CreateButtons();
    // From here on OnEnable refreshes the list itself. The event below is raised last, so its
    // listeners find the buttons made and arranged.
    startFlag = true;
    UpdateTheButtons();
    OnButtonsCreated.Raise();
}

void LevelMenu::OnEnable() {
    if (auto* bar = level::TopMenuManager::Instance(); bar && bar->RateUsButton())
        bar->RateUsButton()->SetActive(false);
    // The first enable comes before Start, which makes the buttons.
    if (!startFlag) return;
    // Another map may have become the current one since the buttons were made.
    levelStarArray = CurrentStars();
    CreateButtons();
    UpdateTheButtons();
}

// Makes the buttons the current map still lacks; a map with fewer levels hides the rest.
void LevelMenu::CreateButtons() {
    if (!buttonListManager) {
        engine::Log::Error("LevelMenu: the level list has no button list");
        return;
    }
    const size_t have = buttonListManager->ButtonTypeArray().size();
    // Buttons are reused between maps and only the shortfall is made: with 20 present and 30
    // levels, the loop below runs from 20 to 29.
    if (have >= levelStarArray.size()) return;
    const engine::Template* source = engine::SceneFiles::LoadTemplate(levelButtonObject.value);
    if (!source) {
        engine::Log::Error("LevelMenu: no level button template " + levelButtonObject.value);
        return;
    }
    for (LevelButton* button : Buttons()) button->GetObject().SetActive(true);
    for (size_t i = have; i < levelStarArray.size(); ++i)
        engine::SceneFiles::Instantiate(*source, buttonListManager->GetObject());
    // Runs once the new buttons are in place and before Buttons() reads the list again for naming.
    buttonListManager->SetButtons();
    // Named as numbered ("Level01"), so that every level can be told apart in the tree.
    for (LevelButton* button : Buttons()) button->GetObject().SetName(button->ItemName());
}

// Skips entries that are not level buttons. UpdateTheButtons uses the position in the result as
// the level index, so the order of the list must match the order of the levels.
std::vector<LevelButton*> LevelMenu::Buttons() const {
    std::vector<LevelButton*> buttons;
    if (!buttonListManager) return buttons;
    for (const auto& button : buttonListManager->ButtonTypeArray())
        if (auto* level = dynamic_cast<LevelButton*>(button.Get())) buttons.push_back(level);
    return buttons;
}

void LevelMenu::UpdateTheButtons() {
    const std::vector<int> stars = CurrentStars();
    const std::vector<LevelButton*> buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i >= stars.size()) {
            buttons[i]->GetObject().SetActive(false);
            continue;
        }
        // The first level has no predecessor, so a 1 stands in to keep it open. Stars of 3, 0, 0
        // give previous counts of 1, 3, 0: the first two levels are open and the third is locked.
        const int previous = i == 0 ? 1 : stars[i - 1];
        ArrangeButtonSettings(*buttons[i], previous, stars[i], static_cast<int>(i));
    }
    // A hidden menu still gets its buttons arranged, but selects nothing and does not scroll.
    if (!ActiveAndEnabled()) return;
    const auto* map = data::CommonDataManager::CurrentMap();
    if (!map) return;
    const int recommended = map->GetRecommendedLevel();
    if (recommended >= 0 && recommended < static_cast<int>(buttons.size()))
        buttons[static_cast<size_t>(recommended)]->ButtonSelected();
    StartRoutine(RelocateLater(), "RelocateLater");
}

// The menu may be closed during the delay, which is why RelocateTheScroll checks again that it is
// active.
engine::Routine LevelMenu::RelocateLater() {
    co_await engine::Seconds(kRelocateDelay);
    RelocateTheScroll();
}

void LevelMenu::ArrangeButtonSettings(LevelButton& levelButton, int prevStarCount, int currentStarCount, int index) {
    const auto difficulty = DesignedDifficulty(index, currentStarCount);
    const auto* map = data::CommonDataManager::CurrentMap();
    const int levelCount = static_cast<int>(levelStarArray.size());
    // Recomputed for each button with the same result throughout a pass; RelocateTheScroll reads
    // it afterwards.
    currentGoal = ListedLevelCount(map ? map->GetLastUnlockedLevelId() : 0, levelCount);
    levelButton.Init();
    levelButton.SetStars(currentStarCount);
    // The goal is a count and the index starts at 0, so a goal of 15 keeps indices 0 to 14. A
    // button beyond it needs no face or lock.
    if (index >= currentGoal) {
        levelButton.GetObject().SetActive(false);
        return;
    }
    if (difficultyContainer && difficulty)
        if (const auto* look = difficultyContainer->GetContainerByDifficituly(*difficulty))
            levelButton.SetLevelButtonGraphicsOnDifficulty(look->levelButtonSprite, look->levelDifficultyText);
    levelButton.LockTheButton(prevStarCount <= 0);
}

void LevelMenu::RelocateTheScroll() {
    if (!ActiveAndEnabled() || levelStarArray.empty()) return;
    // The routine is started on scrollRectSnap rather than on this component, so that object has
    // to be active as well.
    if (!scrollRectSnap || !scrollRectSnap->GetObject().ActiveInHierarchy()) return;
    const auto* map = data::CommonDataManager::CurrentMap();
    if (!map) return;
    scrollRectSnap->StartRoutine(
        scrollRectSnap->SnapToIndexAnim(map->GetRecommendedLevel(), currentGoal, kColumnCount));
}

void LevelMenu::PlayTheGame() {
    auto* map = data::CommonDataManager::CurrentMap();
    if (!map || !menuManager) return;
    int level = map->GetLastUnlockedLevelId();
    using shell::Cheater;
    const auto* controller = level::GamePlayController::Instance.Get();
    if (Cheater::IsActive && Cheater::Instance && Cheater::Instance->CheaterOptions.NextButtonChanged && controller) {
        const int next = controller->LastPlayedLevelID() + 1;
        const std::vector<int> stars = CurrentStars();
        // The next level replaces the default only if it exists and the one before it has a star,
        // the same rule that opens its button. After playing index 4, next is 5 and stars[4] must
        // be above 0. Testing next > 0 first keeps next - 1 a valid index.
        if (next > 0 && next < static_cast<int>(stars.size()) && stars[static_cast<size_t>(next - 1)] > 0) level = next;
    }
    menuManager->LoadGameCanvasAndStartTheGame(data::CommonDataManager::CurrentMapID(), level);
}

}  // namespace world
