#pragma once
// The level loader and the in-level HUD: coin and goal bar, time bar, customer counter,
// experience bar, goal window, failed-goal notice and pause button.

#include <string>

#include <glm/vec2.hpp>

#include "engine/animation/Tweens.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
class ParticleManager;
class PauseButton;
}  // namespace shell

namespace level {

class FailedObjectiveManager;
class GoalWindowManager;
class TargetUIManager;

// Lives on the menu canvas of the main menu scene. Every road into a level goes through
// LoadGameCanvasAndStartTheGame: the energy check, the loading popup, the map's level canvas made
// once and reused. While a level runs it follows the level's notices to prepare and hide its HUD,
// and it shows and saves the experience that tips earn. A brand-new player goes straight from the
// scene's start into the first level.
class MenuManager : public engine::Component {
public:
    static constexpr float kFade = 0.5f;
    static constexpr float kCanvasSettleSeconds = 1.0f;
    static constexpr float kGoalCountSeconds = 1.0f;
    static constexpr float kExperienceSeconds = 1.0f;
    static constexpr const char* kMapNameFormat = "Map{:02}";
    static constexpr const char* kNotEnoughEnergyPopUp = "NotEnoughEnergyPopUp";
    static constexpr const char* kGameMenu = "GameMenu";
    static constexpr const char* kLevelPassedParameter = "isLevelPassed";

    static void Describe(engine::Fields<MenuManager>& fields);

    // Level loading.
    void LoadGameCanvasAndStartTheGame(int mapID, int levelID);
    engine::Routine LoadGameCanvasAndStartTheGameEnum(int mapID, int levelID);

    // The level's notices.
    void GameStartMenu();
    void PauseMenu();
    void GameQuitMenu();
    void EndGameMenu();
    void ResumeMenu();
    void GameMenu();
    void ShowTopMenu(bool condition, bool leftEnable, bool rightEnable, bool bottomEnable);

    // The goal bar.
    void SetTotalInGameTargetValue(int currentTargetValue, int updatedTargetValue);
    engine::Routine SetGoalValueEnum(float overTime, float currentGoalValue, float updatedGoalValue);
    void StopMoneyCountaingCoroutine();
    void EnableLeaveGoalReachedAnimation(const std::string& paramName, bool condition);

    // The failed-goal notice and the garbage bin's blocker.
    void ShowFailedSecondaryObject(engine::Object* objectToShow, std::string failedExplanation);
    void GarbageRaycastBlockActivation(bool boolToSet);

    // Experience.
    void SetTotalExperience(int currentExperience, int updatedExperience, bool levelUp);
    void GiveLevelUpReward();
    void LogLevelUpAnalytics(int currentExperienceLevel, int coinAmount, int diamondAmount, int playCountForExp);
    // The reward of reaching an experience level: coins and diamonds.
    struct LevelUpReward {
        int coins = 0;
        int diamonds = 0;
    };
    static LevelUpReward LevelUpRewardFor(int experienceLevel);

    void KickItem(engine::Object& item, float amount, float time, float delayTime);

    shell::ParticleManager* ParticleManager() const { return particleManager.Get(); }
    engine::Image* RemainingTimeBar() const { return remainingTimeBar.Get(); }
    void SetRemainingTimeBar(engine::Image* bar);
    engine::Text* CustomerNumberText() const { return customerNumberText.Get(); }
    void SetCustomerNumberText(engine::Text* text);
    glm::vec2 GetCoinBarPos() const;
    float GetTimeBarFillAmount() const { return timeBarFillAmount; }
    TargetUIManager* HudTargets() const { return targetUIManager.Get(); }

    // The level's particle manager, read by the level and its stations.
    engine::Ref<shell::ParticleManager> particleManager;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FirstOpenCheck();
    void ShowGoalCounter(int reached, int target);
    void ShowExperience(int points, int goal);
    void ShowExperienceLevel();
    shell::MenuSystem* Menus() const;

    engine::Ref<engine::Object> topMenu;
    engine::Ref<engine::Object> topMenuGame;
    engine::Ref<engine::Text> inGameTotalCoinText;
    engine::Ref<engine::Image> remainingTimeBar;
    float timeBarFillAmount = 1;
    engine::Ref<engine::Image> coinBar;
    engine::Ref<engine::Text> customerNumberText;
    engine::Ref<engine::Image> experienceBar;
    engine::Ref<engine::Text> experienceNumberText;
    engine::Ref<engine::Text> experienceLevelText;
    engine::Ref<GoalWindowManager> goalWindowManager;
    engine::Ref<FailedObjectiveManager> failedObjectiveManager;
    engine::Ref<engine::Animator> levelGoalReachedAnim;
    engine::Tween temp1;
    engine::Tween temp2;
    engine::RoutineHandle moneyCountCoroutine;
    engine::Ref<shell::PauseButton> pauseButton;
    engine::Ref<TargetUIManager> targetUIManager;
    bool subscribed = false;
};

}  // namespace level
