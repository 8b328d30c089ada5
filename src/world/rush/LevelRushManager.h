#pragma once
// The level rush: ten levels passed within an hour of the first, once a day.

#include <string>

#include "data/save/LevelRushState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {
class MenuScreen;
class MenuSystem;
}  // namespace shell

namespace world {

enum class RushButtonLocation { MainMenu, InGame };

// The main menu's rush, on an always-active holder of its popup "LevelRushPopUp". It opens once
// five levels of the first map are done; the first passed level starts the hour and an hour of
// unlimited energy; the tenth within the hour wins a doubled reward. A rush rests until 24 hours
// after its start, when the next is ready; a reward not claimed by then lapses with it.
class LevelRushManager : public engine::Component {
public:
    using LevelRushEvent = engine::Event<>;
    static constexpr const char* kScreenName = "LevelRushPopUp";
    static constexpr float kRewardFade = 0.5f;
    static constexpr int kRewardMultiplier = 2;

    static void Describe(engine::Fields<LevelRushManager>& fields);
    static LevelRushManager* Instance() { return instance.Get(); }
    // Raised after every change of state and every refresh of the popup.
    static inline LevelRushEvent LevelStateChanged;

    int GoalLevelNumber() const { return goalLevelNumber; }
    void SetGoalLevelNumber(int value) { goalLevelNumber = value; }
    int LevelTresholdToStart() const { return levelTresholdToStart; }
    float LevelRushSeconds() const { return levelRushSeconds; }

    void Check();
    float GetRemainingTime() const;
    void ClaimReward();
    void TryNextTime();
    void InitTimerValues();
    void InitStateCondition();
    void CheckDailyLogin();
    void GoReadyToStartState();
    void GoInProgressState();
    void GoCompletedSuccessfullyState();
    void GoFailedState();
    void GoNoRushForToday();
    void CheckLevelRushState();
    // Counts a passed level: the level-end screen's call.
    void AddRushLevel();
    static std::string DisplayTime(float timeToDisplay);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown(float counter);
    void StartCountdown(float counter);
    void SetState(data::LevelRushState state);
    void ShowTimer(float seconds);
    static bool DeveloperRush();

    static inline engine::Ref<LevelRushManager> instance;

    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<shell::MenuScreen> rewardPopup;
    float remainingTime = 0;
    int goalLevelNumber = 10;
    int levelTresholdToStart = 5;
    float levelRushSeconds = 3600;
    int resetTimeInterval = 1440;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Text> barText;
    engine::Ref<engine::Object> closeButton;
    engine::Ref<engine::Object> unlimitedEnergyInfo;
    engine::RoutineHandle countdownRoutine;
    bool claiming = false;
};

}  // namespace world

ENGINE_ENUM(world::RushButtonLocation, "MainMenu", "InGame");
