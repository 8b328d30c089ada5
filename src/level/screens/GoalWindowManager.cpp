#include "GoalWindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "level/GameStateManager.h"

namespace level {

ENGINE_TYPE(GoalWindowManager);

void GoalWindowManager::Describe(engine::Fields<GoalWindowManager>& fields) {
    fields.Call("CloseX", &GoalWindowManager::CloseX);
}

void GoalWindowManager::Awake() {
    targetUIManager = GetObject().FindInChildren<TargetUIManager>(true);
}

void GoalWindowManager::Show(const TargetGroup& target) {
    // The window may be shown before it ever woke.
    if (!targetUIManager) Awake();
    if (targetUIManager) targetUIManager->SetTargetUI(target);
    GetObject().SetActive(true);
    engine::Time::SetScale(0);
}

void GoalWindowManager::OnEnable() {
    StartRoutine(CloseAfterAWhile());
}

bool GoalWindowManager::IsPaused() {
    const auto* states = GameStateManager::Instance();
    return states && states->currentGameState == GameState::Paused;
}

engine::Routine GoalWindowManager::CloseAfterAWhile() {
    // Shown again when the pause menu closes over it, it holds the game once more, once the
    // resume has been announced.
    co_await engine::NextFrame();
    if (!IsPaused()) engine::Time::SetScale(0);
    co_await engine::RealSeconds(kShowSeconds);
    Close();
}

void GoalWindowManager::CloseX() {
    Close();
}

void GoalWindowManager::Close() {
    GetObject().SetActive(false);
    // A player who paused while the window was up stays paused.
    if (IsPaused()) return;
    engine::Time::SetScale(1);
}

}  // namespace level
