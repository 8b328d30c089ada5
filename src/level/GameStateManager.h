#pragma once
// Holds the game state as the level's notices move it.

#include "GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace level {

// A component of the main menu scene. It follows the level controller's notices from its start
// to its destruction; the main menu controller sets InMainMenu when the scene starts. The latest
// holder to wake serves everyone.
class GameStateManager : public engine::Component {
public:
    static inline engine::Ref<GameStateManager> instance;
    static GameStateManager* Instance() { return instance.Get(); }

    GameState currentGameState = GameState::InMainMenu;
    GameState CurrentGameState() const { return currentGameState; }
    void SetCurrentGameState(GameState state) { currentGameState = state; }

    static void Describe(engine::Fields<GameStateManager>& fields) {
        fields("currentGameState", &GameStateManager::currentGameState);
    }

    void PauseMenu() { currentGameState = GameState::Paused; }
    void ResumeMenu() { currentGameState = GameState::InGame; }
    void GameStartMenu() { currentGameState = GameState::InGame; }
    void GameQuitMenu() { currentGameState = GameState::InMainMenu; }
    void EndGameMenu() { currentGameState = GameState::GameIsFinished; }
    void LevelUpPopUpMenu() { currentGameState = GameState::LevelPopUpMenu; }

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;
};

}  // namespace level
