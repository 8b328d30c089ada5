#pragma once
// The level-end screen: pays a passed level or charges a failed one, then counts up its results.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace level {

class DoubleCoinButton;
class TargetUIManager;

// Beside the MenuScreen of "RestartMenu". Each opening resets the view; the level's end notice
// then pays once (coins, combo bonus and the weekly record on a pass, one unit of energy on a
// failure) before any animation runs, so leaving early never loses a payment. The count-ups run
// one after another through a queue that the double-coin button shares. The navigation buttons
// unlock a little after the screen opens.
class RestartMenu : public engine::Component {
public:
    using OnLevelFinish = engine::Event<>;
    // Raised once per opening, when the navigation buttons unlock.
    static inline OnLevelFinish OnLevelFinishForLeaderboard;

    static constexpr float kButtonLockSeconds = 2.2f;
    static constexpr float kCountDelaySeconds = 0.1f;
    static constexpr float kCountSeconds = 0.75f;
    static constexpr float kGoalCountSeconds = 1.0f;
    static constexpr int kComboCoins = 10;
    static constexpr int kFlyingCoins = 8;
    static constexpr float kCoinFlightSeconds = 0.6f;
    static constexpr float kCoinFlightGap = 0.1f;

    static void Describe(engine::Fields<RestartMenu>& fields);

    // Appends a timed routine to the queue of count-ups; the queue runs them one at a time.
    void AddAction(engine::Routine action);
    void OnGameEnd();

    int EarnCoins = 0;
    // Counts a passed level for the level rush.
    void AddRushLevel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetView();
    void LogGameEnd();
    void PayPassedLevel();
    void ChargeFailedLevel();
    void ShowPassedView(int starCount);
    void ShowFailedView();
    void ShowLevelText(int levelIndex, int tier);
    engine::Routine ConsumeAction();
    engine::Routine CountText(engine::Ref<engine::Text> text, int to, bool storeEarnings);
    engine::Routine CountGoal(int reached, int target);
    engine::Routine ReleaseButtons();
    void FlyCoins();
    void SetNavigationInteractable(bool interactable);

    engine::Ref<engine::Text> totalEarningsText;
    engine::Ref<engine::Text> totalComboEarningsText;
    engine::Ref<engine::Text> levelCompletedText;
    engine::Ref<TargetUIManager> targetManager;
    engine::Ref<engine::Object> totalEarnedContainer;
    engine::Ref<engine::Object> infoContainer;
    engine::Ref<engine::Object> endGameCoinImage;
    engine::Ref<engine::Object> secondaryGoalSuccuess;
    engine::Ref<engine::Object> secondaryGoalFail;
    engine::Ref<engine::Object> failedElements;
    engine::Ref<engine::Object> successElements;
    engine::Ref<DoubleCoinButton> doubleCoinButton;
    std::vector<engine::Ref<engine::Button>> navigationButtons;
    // The stars of a passed level, lit up to the level's count.
    std::vector<engine::Ref<engine::Image>> stars;
    engine::RoutineHandle lastRoutine;
    std::deque<engine::Routine> actionQueue;
    engine::RoutineHandle actionConsumer;
    int endListener = 0;
    bool paidThisShowing = false;
};

}  // namespace level
