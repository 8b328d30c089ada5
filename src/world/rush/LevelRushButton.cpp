/*
 * Keeps the level rush button in step with the saved rush state. CheckButton hides it when its own
 * location is not the active one, and otherwise sets timer and notification by state; it runs at
 * Start, on LevelStateChanged and when a game starts. The button only reads the state: a click
 * opens the popup and asks LevelRushManager to check the rush, whose event leads back to
 * CheckButton.
 */
#include "LevelRushButton.h"

#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"

namespace world {

ENGINE_TYPE(LevelRushButton);

namespace {

using data::LevelRushState;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LevelRushButton::Awake() {
    ButtonType::Awake();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    timer = GetObject().Find("Timer");
    if (timer) timerText = timer->FindInChildren<engine::Text>(true);
    notification = GetObject().Find("Notification");
    activeSceneLocation = RushButtonLocation::MainMenu;
    // The button is often switched off, so it listens from Awake to OnDestroy; these events are
    // what bring it back.
    LevelRushManager::LevelStateChanged.Add(this, &LevelRushButton::CheckButton);
    gameStartListener = level::GamePlayController::OnGameStart.Add([this] { ChangeRushButtonLocation(); }, LifeFlag());
    GetObject().SetActive(false);
}

void LevelRushButton::OnDestroy() {
    LevelRushManager::LevelStateChanged.Remove(this, &LevelRushButton::CheckButton);
    level::GamePlayController::OnGameStart.Remove(gameStartListener);
}

void LevelRushButton::ChangeRushButtonLocation() {
    // From now on a button placed in the level may show, and one placed in the main menu stays
    // hidden.
    activeSceneLocation = RushButtonLocation::InGame;
    CheckButton();
}

void LevelRushButton::CheckButton() {
    if (rushButtonLocation != activeSceneLocation) {
        GetObject().SetActive(false);
        return;
    }
    const LevelRushState state = data::SaveManager::GetLevelRushState();
    engine::Log::Info("LevelRushButton: State = " + std::string(data::EnumName(state)));
    // An older countdown would keep writing its own time into the same text.
    StopRoutine(countdown);
    const auto* manager = LevelRushManager::Instance();
    const float left = manager ? manager->GetRemainingTime() : 0;
    switch (state) {
        case LevelRushState::ReadyToStart:
            GetObject().SetActive(true);
            SetShown(notification, true);
            SetShown(timer, true);
            if (timerText) timerText->SetText(LevelRushManager::DisplayTime(left));
            break;
        case LevelRushState::InProgress:
            GetObject().SetActive(true);
            SetShown(timer, true);
            SetShown(notification, false);
            // The object can be active under an inactive parent, so the routine starts only if the
            // whole chain is active.
            if (GetObject().ActiveInHierarchy()) countdown = StartRoutine(Countdown(left));
            break;
        case LevelRushState::CompletedSuccessfully:
        case LevelRushState::Failed:
            GetObject().SetActive(true);
            SetShown(notification, true);
            SetShown(timer, false);
            break;
        case LevelRushState::NotInitialized:
        case LevelRushState::NoRushForToday:
            GetObject().SetActive(false);
            SetShown(notification, false);
            break;
    }
}

// Changes only the button's look; LevelRushManager moves the saved state on. A negative time skips
// the loop and shows the ended look at once.
engine::Routine LevelRushButton::Countdown(float remainingTime) {
    while (remainingTime >= 0) {
        remainingTime -= engine::Time::Delta();
        if (timerText) timerText->SetText(LevelRushManager::DisplayTime(remainingTime));
        co_await engine::NextFrame();
    }
    if (timerText) timerText->SetText(LevelRushManager::DisplayTime(0));
    SetShown(timer, false);
    SetShown(notification, true);
}

void LevelRushButton::OnButtonClick(const std::string& tag) {
    ButtonType::OnButtonClick(tag);
    if (menuSystem) menuSystem->ShowScreen(LevelRushManager::kScreenName, kFade, nullptr);
    if (auto* manager = LevelRushManager::Instance()) manager->Check();
}

}  // namespace world
