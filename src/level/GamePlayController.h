#pragma once
// The level controller: runs one level of a map from its start to its end.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "GamePlayData.h"
#include "TargetGroup.h"
#include "data/tables/FoodTypeData.h"
#include "data/upgrades/LevelBasedUpgradeDatas.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "level/CustomerData.h"

namespace engine {
class Object;
class ParticleSystem;
class Template;
}  // namespace engine

namespace shell {
class MenuScreen;
class MenuSystem;
}  // namespace shell

namespace tutorial {
class GameTutorialManager;
}

namespace kitchen {
class GarbageCell;
class IUpgradable;
}  // namespace kitchen

namespace level {

class CustomerCell;
class CustomerCreationArea;
class MenuManager;

// Lives on the top object of a map's level canvas. It keeps the customer schedule and the level
// clock, fills the seats one customer at a time, decides pass or fail by the main goal, makes the
// two rescue offers before a failed level ends and writes the records when the level-end screen
// opens. It also keeps the pools of food items, customers and combo texts. Everything else reaches
// the running level through Instance and follows it through the static notices.
class GamePlayController : public engine::Component {
public:
    using GamePlayEvent = engine::Event<>;

    // A level has been set up, before its main loop and tutorial start.
    static inline GamePlayEvent OnGameStart;
    static inline GamePlayEvent OnGamePause;
    static inline GamePlayEvent OnGameResume;
    // A restart is under way, before the new start.
    static inline GamePlayEvent OnGameRestart;
    // The level-end screen has opened and the records are written.
    static inline GamePlayEvent OnEndOfGame;
    static inline GamePlayEvent OnGameQuit;
    // The level-up popup has opened at the end of a level.
    static inline GamePlayEvent OnGameBeforeEndOfGame;
    // Every seat, item and station drops its running work.
    static inline GamePlayEvent OnResetGameMechanics;
    // The player took a second chance after a failed secondary goal.
    static inline GamePlayEvent OnExtraChanceUsed;

    static constexpr float kLevelTailSeconds = 40.0f;
    static constexpr float kRescueCustomerGapSeconds = 3.0f;
    static constexpr float kSecondChanceDelaySeconds = 2.0f;
    static constexpr float kScreenFade = 0.5f;
    static constexpr float kLeaveDelaySeconds = 0.5f;
    // Leaving a level tries an interstitial at a quarter of the remote ratio, and only above this.
    static constexpr float kInterstitialRatioFloor = 0.4f;
    static constexpr float kInterstitialRatioShare = 0.25f;
    static constexpr int kItemPoolGrowth = 6;
    static constexpr int kItemPoolMinimum = 8;
    static constexpr int kComboPoolGrowth = 4;
    static constexpr int kComboPoolMinimum = 6;
    static constexpr int kCustomerPoolGrowth = 1;
    static constexpr int kCustomerPoolMinimum = 1;
    static constexpr const char* kComboPrefabPath = "Prefabs/Combo";
    static constexpr const char* kCustomerPrefabPath = "Customers/Customer_{}";
    static constexpr const char* kGameMenuName = "GameMenu";
    static constexpr const char* kLevelUpPopupName = "LevelUpPopupMenu";
    static constexpr const char* kMoreCustomersOfferName = "BoostMoreTimeCustomerPopUp";
    static constexpr const char* kSecondChanceOfferName = "BoostSecondChancePopUp";

    static inline engine::Ref<GamePlayController> Instance;

    static void Describe(engine::Fields<GamePlayController>& fields);

    // Starting, pausing and leaving.
    void StartGameAndChangeScreen(int levelID);
    void StartTheGame(int levelID);
    void PauseTheGame();
    void ResumeTheGame();
    void RestartTheLevel();
    void QuitTheGame();
    void GoToMainMenuWithLevelScreen();
    void EndOfTheGame();
    void CallBeforeEndOfTheGameScreen();
    void CallOnResetGameMechanics();
    void PlayAmbienceMusic();
    void PauseAmbienceMusic();

    // The seats that are active and enabled, least patience first; ties keep seat order.
    std::vector<CustomerCell*> GetOrderedCustomerList() const;
    void CallNewCustomer();
    void ChangeCustomerCount();
    float GetLastCustomerCreationTime() const;
    // Extra patience in seconds for a level: early levels of a map get more, late ones less.
    static int PatienceShift(int levelCount, int change, int levelID);

    // Figures and goals.
    void AddTotalInGameCoin(int value, engine::Object* transformToUse);
    void SetTotalInGameTargetValue(MainTarget mainTarget, int currentTargetValue, int updatedTargetValue);
    void SetGameExperience(int currentExperience, int updatedExperience, bool levelUp);

    // Rescue offers and failed secondary goals.
    void SecondaryTargetFailed(SecondaryTarget secondaryTarget, engine::Object* failedObject);
    void ShowRescueScreen(const std::string& windowName);
    engine::Routine RescueBeforeEndOfTheGame(std::string windowName, engine::Ref<engine::Object> failedObject,
                                             std::string failedExplanation);
    void ResetTheTimerForBoostCustomerRescue(int customerToGive);
    void RescueWithBoost();
    void EnableGarbageRaycastBlocker();

    // End-of-level records.
    void UpgradeMapInfoOnEndOfTheGame();
    // The play's counts and its outcome, for the daily missions.
    void ReportToMissions(bool passed) const;
    void PlayedLevelCountAnalytics(int subLevelId, int levelId, int playCount);
    // After four wins in a row, a prize from the possible rewards through the reward popup. No
    // code calls it; a control may.
    void GiveRewardForConsecutiveWins();

    // Pools: items per food kind, combo texts, customers.
    const engine::Template* SpawnNewPool(const data::FoodTypeData& foodType);
    engine::Object* SpawnNewItem(const data::FoodTypeData& foodType);
    const engine::Template* SpawnNewComboPool();
    engine::Object* SpawnCombo(const engine::Template* prefab);
    void RemoveCombo();

    // Upgradables register themselves when they start.
    void SetLevelBasedUpgradables();
    void ChangeUpgradable(const std::string& upgradableTypeName);
    void ChangePrefabsOfUpgradable(const std::string& objectTypeName);
    void ChangePoolItem(const data::FoodTypeData& foodType);

    // Routines.
    engine::Routine MainCoroutine();
    engine::Routine RestartEnum();
    engine::Routine LoadMainMenu();

    // Read and write access under the names the rest of the game uses.
    bool IsGameFinished() const { return isGameFinished; }
    bool IsLevelPassed() const { return isLevelPassed; }
    // The end screen has opened and the play's stars, streaks and totals are saved.
    bool RecordsWritten() const { return recordsWritten; }
    int LevelUpCoin() const { return levelUpCoin; }
    void SetLevelUpCoin(int value) { levelUpCoin = value; }
    int LevelUpDiamond() const { return levelUpDiamond; }
    void SetLevelUpDiamond(int value) { levelUpDiamond = value; }
    const data::LevelBasedUpgradeDatas& LevelBasedUpgradeDatas() const { return levelBasedUpgradeDatas; }
    tutorial::GameTutorialManager* TutorialManager() const { return tutorialManager.Get(); }
    const std::vector<const engine::Template*>& CustomerPrefabs() const { return customerPrefabs; }
    std::vector<engine::Ref<CustomerCreationArea>>& CustomerCreationAreas() { return customerCreationAreas; }
    std::vector<int>& UsedPrefabIndexes() { return usedPrefabIndexes; }
    shell::MenuSystem* MenuSystem() const { return menuSystem.Get(); }
    level::MenuManager* MenuManager() const { return menuManager.Get(); }
    int LastPlayedLevelID() const { return lastPlayedLevelID; }
    int TotalCustomers() const { return totalCustomers; }
    void SetTotalCustomers(int value) { totalCustomers = value; }
    int GoalExperience() const { return goalExperience; }
    void SetGoalExperience(int value) { goalExperience = value; }
    bool LevelUpInGame() const { return levelUpInGame; }
    void SetLevelUpInGame(bool value) { levelUpInGame = value; }
    const std::vector<engine::Ref<CustomerCell>>& CustomerCells() const { return customerCells; }
    kitchen::GarbageCell* GarbageCell() const { return garbageCell.Get(); }
    void SetGarbageCell(kitchen::GarbageCell* cell);
    std::vector<kitchen::IUpgradable*>& Upgradables() { return upgradables; }
    std::vector<kitchen::IUpgradable*>& LevelBasedUpgradables() { return levelBasedUpgradables; }
    bool NoCustomerLeft() const { return noCustomerLeft; }
    level::GamePlayData& GamePlayData() { return gamePlayData; }
    void SetGamePlayData(level::GamePlayData value) { gamePlayData = value; }
    const TargetGroup& Target() const { return target; }
    void SetTarget(TargetGroup value) { target = std::move(value); }
    bool HasSecondaryTargetFailed() const { return hasSecondaryTargetFailed; }
    void SetHasSecondaryTargetFailed(bool value) { hasSecondaryTargetFailed = value; }
    int TargetCurrentReachedValue() const { return targetCurrentReachedValue; }
    void SetTargetCurrentReachedValue(int value) { targetCurrentReachedValue = value; }
    float TotalMapTime() const { return totalMapTime; }
    engine::ParticleSystem* GetInMapWideParticles() const { return inMapWideParticles.Get(); }
    // The level was refused at its start: its data cannot be played.
    bool IsLevelRefused() const { return isLevelRefused; }

    // State, in declaration order of the level's design.
    engine::RoutineHandle mainEnumInstance;
    int currentCustomerDataIndex = 0;
    bool noCustomerLeft = false;
    int lastPlayedLevelID = -1;
    float totalMapTime = 0;
    bool isGameFinished = false;
    bool checkForRescue = false;
    bool isLevelPassed = false;
    TargetGroup target;
    bool hasSecondaryTargetFailed = false;
    int targetCurrentReachedValue = 0;
    level::GamePlayData gamePlayData;
    bool levelUpInGame = false;
    int levelUpCoin = 0;
    int levelUpDiamond = 0;
    bool isCustomerSentOut = false;
    int goalExperience = 0;
    int totalCustomers = 0;
    std::vector<CustomerData> customerDatas;
    engine::Ref<tutorial::GameTutorialManager> tutorialManager;
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<level::MenuManager> menuManager;
    engine::Ref<kitchen::GarbageCell> garbageCell;
    engine::Ref<engine::ParticleSystem> inMapWideParticles;
    std::unordered_map<std::string, const engine::Template*> prefabDictinary;
    std::vector<engine::Ref<CustomerCell>> customerCells;
    std::vector<const engine::Template*> customerPrefabs;
    std::vector<engine::Ref<CustomerCreationArea>> customerCreationAreas;
    std::vector<int> usedPrefabIndexes;
    std::vector<kitchen::IUpgradable*> upgradables;
    std::vector<kitchen::IUpgradable*> levelBasedUpgradables;
    data::LevelBasedUpgradeDatas levelBasedUpgradeDatas;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ResetPerPlayValues();
    // Logs why the chosen level cannot be played, or gives true.
    bool IsLevelPlayable(int levelID) const;
    size_t CountTipCells() const;
    bool HasDirectedCustomer() const;
    bool IsTutorialActive() const;
    void SendOutCustomers();
    void EndGame();
    // Opens an end screen or offer once the menu stack is free, unless it is showing or waiting.
    void ShowWhenFree(const std::string& screenName, std::function<void()> callback);
    engine::Routine ShowWhenFreeRoutine(std::string screenName, std::function<void()> callback, int play);
    bool IsScreenShowing(const std::string& screenName) const;
    // An offer closed without an answer, as by the back key, counts as declined.
    void OnMenuChanged(shell::MenuScreen* top);
    void OnApplicationFocus(bool focused);

    bool isLevelRefused = false;
    // Counts the plays of this controller, so that routines of an earlier play know they are stale.
    int playNumber = 0;
    bool endScreenRequested = false;
    bool levelUpRequested = false;
    bool recordsWritten = false;
    // The rescue offer on screen that still waits for an answer.
    std::string openOffer;
    bool offerShown = false;
    // Screens asked for while the menu stack was busy, with the play that asked.
    std::vector<std::pair<int, std::string>> pendingScreens;
    int focusListener = 0;
};

}  // namespace level
