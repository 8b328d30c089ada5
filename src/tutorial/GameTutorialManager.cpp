/*
 * Takes a level through its chain of tutorial steps. Init loads the chain for the current map and
 * level, StartTutorial switches the level's buttons off and starts the first step after a short
 * wait, and UpdateState hands each reported event to the running step and moves on once that step
 * accepts it. StartTutorial needs currentState to be set first and does nothing while it is null.
 * A burnt item can put a side chain in front, which runs through the same methods. EndTheTutorial
 * clears the step, the active flag and the held buttons together.
 */
#include "GameTutorialManager.h"

#include <fmt/format.h>

#include "DisposeState.h"
#include "OneTapCellState.h"
#include "TutorialStateList.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/stations/BurnableItem.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

ENGINE_TYPE(GameTutorialManager);

namespace {

using level::GamePlayController;

// No object has this kind or slot type, so every object takes its branch for no match.
const data::FoodTypeData kNoKind = data::FoodTypeData::Create(data::FoodType_Part1::Garbage, data::FoodType_Part2::_9);

// With no item, or one that is not a BurnableItem, the cast gives null and the answer is false.
bool HoldsBurntItem(const engine::Object* source) {
    const auto* item = dynamic_cast<const kitchen::BurnableItem*>(kitchen::DragAndDropItem::GetMainItem(source));
    return item && item->GetIsBurned();
}

// Without a level controller the level counts as not finished.
bool LevelHasFinished() {
    const auto& level = GamePlayController::Instance;
    return level && level->isGameFinished;
}

// Cuts everything up to the last pair of colons, so tutorial::RollState becomes RollState; a name
// without colons stays whole.
std::string ShortClassName(const TutorialState& state) {
    std::string name = engine::detail::ShortTypeName(typeid(state).name());
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace

void GameTutorialManager::Describe(engine::Fields<GameTutorialManager>& fields) {
    fields("isTutorialActive", &GameTutorialManager::isTutorialActive);
}

// The pause menu keeps its buttons: nothing opens it while a lesson runs, but a pause asked for a
// frame before the lesson's first step (or standing over a restart) must still lead somewhere.
bool GameTutorialManager::InPauseMenu(const engine::Button& button) {
    for (const engine::Object* object = &button.GetObject(); object; object = object->Parent())
        if (object->Name() == shell::MenuSystem::kPauseMenuName) return true;
    return false;
}

void GameTutorialManager::Awake() {
    // Without the panel the tutor stays null; the methods here test for that and run the steps all
    // the same.
    auto* panel = GetObject().Find(kTutorPath);
    tutor = panel ? panel->FindInChildren<Tutor>(true) : nullptr;
}

void GameTutorialManager::Init() {
    tutorializedObjects.clear();
    currentState = LoadTutorialStateList();
}

TutorialState* GameTutorialManager::LoadTutorialStateList() const {
    const auto& common = data::CommonDataManager::Instance;
    const auto& level = GamePlayController::Instance;
    // The table is asked for one more than lastPlayedLevelID: an ID of 4 looks up level 5. Without
    // a controller the level is 0, not 1.
    return TutorialStateList::GetState(common ? common->mapID : 0, level ? level->lastPlayedLevelID + 1 : 0);
}

void GameTutorialManager::StartTutorial(engine::Object* source) {
    if (!currentState || LevelHasFinished()) return;
    // Collected once per run. A second start, as from the garbage chain, would find these buttons
    // already switched off, drop them from the list, and leave nothing for EndTheTutorial to
    // switch back on.
    if (!buttonsThatNeedsChange) {
        std::vector<engine::Ref<engine::Button>> all;
        for (auto* button : GetObject().FindAllInChildren<engine::Button>(true))
            if (!InPauseMenu(*button)) all.emplace_back(button);
        buttonsThatNeedsChange = RemoveDeactivesFromList(all);
    }
    ActivateTheButtons(false);
    StartRoutine(ActivateFirstTutorialStep(source));
}

engine::Routine GameTutorialManager::ActivateFirstTutorialStep(engine::Ref<engine::Object> source) {
    co_await engine::Seconds(kFirstStepDelaySeconds);
    // The tutorial may have ended during the wait, so the step is read again here and not passed
    // in.
    if (!currentState) co_return;
    isTutorialActive = true;
    if (tutor) tutor->ActivateTheTutorial(true);
    TutorialState* state = currentState;
    state->StartState(source.Get(), nullptr);
    SendAnalyticsForStartState(*state, source.Get(), nullptr);
}

void GameTutorialManager::UpdateState(TutorialEvent tutorialEvent, engine::Object* source,
                                      engine::Object* destination) {
    // Switching steps moves kitchen objects, whose reports may come back here in the middle of a
    // pick: those belong to no step yet and must not end the next one before it starts.
    if (switchingSteps) return;
    // This stands before the active test so that a burn can open the garbage chain when no
    // tutorial is running. The same event then goes on to the step that is current by then.
    if (tutorialEvent == TutorialEvent::ItemBurned && !data::SaveManager::GetIsGarbageTutorialCompleted() &&
        HoldsBurntItem(source))
        StartGarbageTutorial(source);
    if (!isTutorialActive || !currentState) return;
    if (!currentState->EndState(tutorialEvent, source, destination)) return;
    switchingSteps = true;
    // Clears the flag on every way out of the method, including the early return at the chain's
    // end; a flag left set would make UpdateState ignore all later events.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{switchingSteps};
    if (tutor) tutor->Deactivate();
    // The old step's objects are released and the list emptied before the next StartState, because
    // steps read the list right after their own ChangeRaycast and would otherwise find leftovers.
    ReleaseAll();
    tutorializedObjects.clear();
    TutorialState* next = currentState->NextState;
    if (!next) {
        EndTheTutorial(false);
        return;
    }
    currentState = next;
    next->StartState(source, destination);
    SendAnalyticsForStartState(*next, source, destination);
}

void GameTutorialManager::StartGarbageTutorial(engine::Object* source) {
    // A burn reported after the level's end would leave the tutorial active with no step, and the
    // next play on this manager with a frozen clock.
    if (LevelHasFinished()) return;
    TutorialState* garbage = TutorialStateList::GetState(TutorialStateList::kGarbageChain);
    if (!garbage) return;
    if (tutor) tutor->Deactivate();
    ReleaseAll();
    tutorializedObjects.clear();
    // After the garbage chain, play resumes at the step GetPrevious finds for the running one. If
    // it finds none, the null link ends the tutorial.
    if (currentState) garbage->GetLast()->NextState = currentState->GetPrevious<OneTapCellState>();
    // Init overwrites currentState, so it has to run before the garbage step is stored there.
    if (!isTutorialActive) Init();
    isTutorialActive = true;
    currentState = garbage;
    StartTutorial(source);
    // Saved as soon as the chain has been started, so a further burn does not open it again.
    data::SaveManager::SetIsGarbageTutorialCompleted(true);
}

void GameTutorialManager::ChangeRaycastAll(data::FoodTypeData foodType, kitchen::SlotType slotType, bool condition) {
    OnTutorialize.Raise(foodType, slotType, condition);
}

void GameTutorialManager::ReleaseAll() {
    ChangeRaycastAll(kNoKind, kitchen::SlotType::None, false);
}

void GameTutorialManager::EndTheTutorial(bool) {
    ReleaseAll();
    currentState = nullptr;
    if (tutor) tutor->ActivateTheTutorial(false);
    isTutorialActive = false;
    // Must come before the reset below: without the list ActivateTheButtons returns at once.
    ActivateTheButtons(true);
    buttonsThatNeedsChange.reset();
}

bool GameTutorialManager::AllowsDisposal() const {
    return !isTutorialActive || !currentState || dynamic_cast<const DisposeState*>(currentState);
}

void GameTutorialManager::ActivateTheButtons(bool condition) {
    if (!buttonsThatNeedsChange) return;
    for (const auto& button : *buttonsThatNeedsChange)
        if (button) button->interactable = condition;
}

// Keeps just the buttons that can be used now, so that the end of the tutorial does not enable one
// that was off before it began.
std::vector<engine::Ref<engine::Button>> GameTutorialManager::RemoveDeactivesFromList(
    const std::vector<engine::Ref<engine::Button>>& buttons) {
    std::vector<engine::Ref<engine::Button>> kept;
    for (const auto& button : buttons)
        if (button && button->interactable) kept.push_back(button);
    return kept;
}

void GameTutorialManager::SendAnalyticsForStartState(const TutorialState& state, engine::Object* source,
                                                     engine::Object* destination) const {
    const auto& common = data::CommonDataManager::Instance;
    const auto& level = GamePlayController::Instance;
    // On map 1 with lastPlayedLevelID 6, a RollState is logged as Map01_Level07_RollState.
    const std::string item = fmt::format("Map{:02}_Level{:02}_{}", common ? common->mapID : 0,
                                         level ? level->lastPlayedLevelID + 1 : 0, ShortClassName(state));
    Quorvex::Analytics::TextParams objects = {{"Source", source ? source->Name() : std::string("Empty")}};
    if (destination) objects.emplace_back("Destination", destination->Name());
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("GameTutorial_StartState", item, 1.0f, nullptr, &objects);
}

}  // namespace tutorial
