#pragma once
// The screens inside the mini-game canvas: the pause menu with its button, the end screen, the
// loading bar that leads back to the lobby, and the watcher that opens the end screen.

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

class MiniGameManager;
class MiniGamePauseMenu;
class MinigameEndScreen;

// What the loading bar closes when it is full.
enum class MiniGameLoadingType { Pause, GameEnd };

// Fills its bar, then goes back to the lobby and closes the mini-game canvas behind it.
class LoadingScreenMiniGame : public engine::Component {
public:
    static constexpr float kBackFade = 0.5f;
    static constexpr const char* kRoutineName = "FillTheBar";

    static void Describe(engine::Fields<LoadingScreenMiniGame>& fields);

    engine::Routine FillTheBar(float overTime, MiniGameLoadingType type);

    engine::Ref<engine::Image> loadingBar;
    bool startFirstTime = true;
    engine::Ref<MinigameEndScreen> endScreen;
    engine::Ref<MiniGamePauseMenu> pauseMenu;
    engine::Ref<engine::Object> minigameCanvas;
    engine::Ref<shell::MenuSystem> menuSystem;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseBehind(MiniGameLoadingType type);
};

// Stops time and shows the pause menu; the back key does the same.
class MiniGamePauseButton : public engine::Component {
public:
    static void Describe(engine::Fields<MiniGamePauseButton>& fields);

    void ShowMinigamePauseMenu();

    engine::Ref<engine::Object> MiniGamePauseMenu;
};

// Resume, or leave for the lobby through the loading bar. Sugar that landed stays in the bank.
class MiniGamePauseMenu : public engine::Component {
public:
    static constexpr float kLeaveSeconds = 3;

    static void Describe(engine::Fields<MiniGamePauseMenu>& fields);

    void Resume();
    void GoMainMenu();

    engine::Ref<engine::Button> homeButton;
    engine::Ref<LoadingScreenMiniGame> miniLoadingScreen;
    bool isPaused = false;

protected:
    void Awake() override;
    void OnEnable() override { isPaused = true; }
    void OnDisable() override { isPaused = false; }
};

// The result of a game: a cheer when any cube landed, and the way back to the lobby.
class MinigameEndScreen : public engine::Component {
public:
    static constexpr float kLeaveSeconds = 3;

    static void Describe(engine::Fields<MinigameEndScreen>& fields);

    void SetSuccessfulStatus();
    void ContinueButton();

    engine::Ref<engine::Button> continueButton;
    int sugarScore = 0;
    engine::Ref<engine::Object> successfulHeadLine;
    engine::Ref<engine::Object> unSuccessfulHeadLine;
    engine::Ref<LoadingScreenMiniGame> miniLoadingScreen;

protected:
    void Awake() override;
    void OnEnable() override { SetSuccessfulStatus(); }
};

// Opens the end screen once the game is won or lost.
class ScreenManager : public engine::Component {
public:
    static constexpr const char* kGeneralSection = "general";

    static void Describe(engine::Fields<ScreenManager>& fields);

    void FinishTheGame();

    engine::Ref<engine::Object> endScreen;
    engine::Ref<engine::Text> endGameSugarText;
    engine::Ref<MiniGameManager> gm;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace meta

ENGINE_ENUM(meta::MiniGameLoadingType, "Pause", "GameEnd");
