/*
 * Runs a timed challenge as a saved state machine. State, start date, level count and running flag
 * live in SaveManager, so a rush outlasts the running game, while remainingTime follows the
 * countdown. AddRushLevel starts a rush and counts its levels, Countdown settles it when time is
 * up, and CheckDailyLogin readies the next one once resetTimeInterval minutes have passed since
 * the start. Check calls CheckDailyLogin before CheckLevelRushState, so the popup is drawn from
 * the state after a reset. Changes of state raise LevelStateChanged for listeners such as
 * LevelRushButton.
 */
#include "LevelRushManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GameStateManager.h"
#include "level/TopMenuManager.h"
#include "meta/common/MenuRequests.h"
#include "meta/rewards/PrizeList.h"
#include "meta/rewards/RewardPopup.h"
#include "shell/developer/Cheater.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace world {

ENGINE_TYPE(LevelRushManager);

namespace {

using data::LevelRushState;
using data::SaveManager;

constexpr const char* kWindow = "LevelRushPopUp/Window/";
// About a hundred years: enough for any clock, small enough for exact whole seconds.
constexpr double kLongestShownSeconds = 3.2e9;
// The developer's short rush: 2 levels within 120 seconds, opened by 2 completed levels and ready
// again 4 minutes after its start.
constexpr float kDeveloperSeconds = 120;
constexpr int kDeveloperGoal = 2;
constexpr int kDeveloperThreshold = 2;
constexpr int kDeveloperResetMinutes = 4;
constexpr int kFirstMap = 1;

std::string Term(const char* key) {
    return engine::Localization::FixRightToLeft(engine::Localization::Translate(key));
}

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Date RushStart() {
    return engine::Date::FromBinary(SaveManager::GetLevelRushDate());
}

bool DeveloperOption(bool shell::CheaterValues::*option) {
    return shell::Cheater::IsActive && shell::Cheater::Instance && shell::Cheater::Instance->CheaterOptions.*option;
}

}  // namespace

void LevelRushManager::Describe(engine::Fields<LevelRushManager>& fields) {
    fields("goalLevelNumber", &LevelRushManager::goalLevelNumber)("levelTresholdToStart",
                                                                  &LevelRushManager::levelTresholdToStart)(
        "levelRushSeconds", &LevelRushManager::levelRushSeconds)("resetTimeInterval",
                                                                 &LevelRushManager::resetTimeInterval);
    fields.Call("ClaimReward", &LevelRushManager::ClaimReward);
    fields.Call("TryNextTime", &LevelRushManager::TryNextTime);
}

bool LevelRushManager::DeveloperRush() {
    return DeveloperOption(&shell::CheaterValues::EnableLevelRushCheat);
}

void LevelRushManager::Awake() {
    instance = this;
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    engine::Object& self = GetObject();
    const std::string window = kWindow;
    timerText = self.Find<engine::Text>(window + "TimerFrame/TimerText");
    rewardButton = self.Find<engine::Button>(window + "RushButton");
    status = self.Find<engine::Text>(window + "LevelRushStatus");
    barFill = self.Find<engine::Image>(window + "BarHolder/BarFill");
    barText = self.Find<engine::Text>(window + "BarHolder/BarText");
    closeButton = self.Find(window + "CloseButton");
    unlimitedEnergyInfo = self.Find(window + "UnlimitedEnergyInfo");
    if (rewardButton) SetShown(&rewardButton->GetObject(), false);
    InitTimerValues();
}

void LevelRushManager::OnDestroy() {
    // Another manager may have taken over instance in its own Awake; then this one must not clear
    // it.
    if (instance.Get() == this) instance.Reset();
}

void LevelRushManager::InitTimerValues() {
    // The overrides come first because remainingTime is set from levelRushSeconds below: 120 in
    // the short rush, 3600 by default.
    if (DeveloperRush() && DeveloperOption(&shell::CheaterValues::PlayTwoMinuteLevelRush)) {
        levelRushSeconds = kDeveloperSeconds;
        goalLevelNumber = kDeveloperGoal;
        levelTresholdToStart = kDeveloperThreshold;
        resetTimeInterval = kDeveloperResetMinutes;
    }
    const LevelRushState state = SaveManager::GetLevelRushState();
    if (state == LevelRushState::NotInitialized || state == LevelRushState::ReadyToStart ||
        state == LevelRushState::NoRushForToday || remainingTime < 0)
        remainingTime = levelRushSeconds;
}

void LevelRushManager::Start() {
    // With the developer rush on, nothing is started or refreshed here; the saved state stays
    // until another call moves it.
    if (DeveloperRush()) return;
    InitStateCondition();
    CheckDailyLogin();
    Check();
}

void LevelRushManager::Check() {
    if (SaveManager::GetLevelRushState() == LevelRushState::NotInitialized) return;
    CheckDailyLogin();
    CheckLevelRushState();
}

float LevelRushManager::GetRemainingTime() const {
    // Without a start date no rush has begun, and the stored value is the answer, the full length
    // after GoReadyToStartState. With the default 3600 seconds, a rush begun 10 minutes ago gives
    // 3000, and one begun more than an hour ago gives a negative value.
    if (SaveManager::GetLevelRushDate() == 0) return remainingTime;
    const auto left = RushStart().AddSeconds(levelRushSeconds) - engine::Clock::Now();
    // A clock moved back cannot give a rush more than its own length.
    return std::min(std::chrono::duration<float>(left).count(), levelRushSeconds);
}

void LevelRushManager::InitStateCondition() {
    const auto& common = data::CommonDataManager::Instance;
    if (!common || common->GetCompletedLevelCount(kFirstMap) < levelTresholdToStart) return;
    if (SaveManager::GetLevelRushState() == LevelRushState::NotInitialized) GoReadyToStartState();
}

void LevelRushManager::CheckDailyLogin() {
    const LevelRushState state = SaveManager::GetLevelRushState();
    if (state == LevelRushState::ReadyToStart) return;
    remainingTime = GetRemainingTime();
    // With the default 1440 minutes, a rush begun at 18:00 gives way to the next one at 18:00 the
    // following day, whatever its outcome. NotInitialized is left alone, as too few levels may be
    // completed yet.
    if (engine::Clock::Now() >= RushStart().AddMinutes(resetTimeInterval)) {
        if (state != LevelRushState::NotInitialized) GoReadyToStartState();
        return;
    }
    if (remainingTime <= 0) {
        SaveManager::SetIsRushTimerRunning(false);
    } else if (state == LevelRushState::CompletedSuccessfully || state == LevelRushState::Failed) {
        // The outcome is already settled, so the time left over is not counted down.
        ShowTimer(0);
    } else {
        SaveManager::SetIsRushTimerRunning(true);
        // Starting again from the saved date also removes the drift that adding up frame times
        // brings.
        StartCountdown(remainingTime);
    }
}

void LevelRushManager::SetState(LevelRushState state) {
    SaveManager::SetLevelRushState(state);
    LevelStateChanged.Raise();
}

void LevelRushManager::GoReadyToStartState() {
    // The full length, the cleared date and the cleared count must be in place before the event at
    // the end, because LevelRushButton asks for the remaining time in its handler. A countdown
    // left running would find a count of 0 at its end and fail the new rush.
    remainingTime = levelRushSeconds;
    StopRoutine(countdownRoutine);
    SaveManager::SetLevelRushState(LevelRushState::ReadyToStart);
    SaveManager::SetLevelRushDate(0);
    SaveManager::SetLevelRushNumber(0);
    SaveManager::SetIsRushTimerRunning(false);
    const auto* game = level::GameStateManager::Instance();
    // The popup comes up by itself only in the main menu and not while the level menu's tutorial
    // goes on; otherwise the event alone announces the new rush.
    const bool inMenu = !game || game->currentGameState == level::GameState::InMainMenu;
    if (inMenu && !tutorial::FocusMaskManager::Continues(shell::MenuSystem::kLevelMenuName))
        StartRoutine(meta::ShowWhenFree(menuSystem, kScreenName, 0));
    LevelStateChanged.Raise();
}

void LevelRushManager::GoInProgressState() {
    // A count of 1 marks the level that started the rush, so the energy is granted for that level
    // and not for later ones: 3600 seconds become 60. AddRushLevel therefore sets the count before
    // it calls this.
    if (SaveManager::GetLevelRushNumber() == 1)
        SaveManager::ExtendUnlimitedMoneyExpireDate(data::MoneyType::Health, static_cast<int>(levelRushSeconds / 60));
    engine::Log::Info("Go InProgress");
    SetState(LevelRushState::InProgress);
}

void LevelRushManager::GoCompletedSuccessfullyState() {
    // The countdown can end after the player has already closed the rush for the day.
    // NoRushForToday must then stand, or the reward could be claimed again.
    if (SaveManager::GetLevelRushState() != LevelRushState::NoRushForToday) {
        engine::Log::Info("Go success");
        SetState(LevelRushState::CompletedSuccessfully);
    }
    engine::Log::Info("No Level Rush For Today");
}

void LevelRushManager::GoFailedState() {
    if (SaveManager::GetLevelRushState() != LevelRushState::NoRushForToday) {
        engine::Log::Info("Go Failed");
        SetState(LevelRushState::Failed);
    }
    engine::Log::Info("No Level Rush For Today");
}

void LevelRushManager::GoNoRushForToday() {
    engine::Log::Info("Go NoRush");
    SaveManager::SetLevelRushState(LevelRushState::NoRushForToday);
    if (rewardButton) rewardButton->SetInteractable(false);
    LevelStateChanged.Raise();
}

void LevelRushManager::AddRushLevel() {
    const LevelRushState state = SaveManager::GetLevelRushState();
    if (state != LevelRushState::ReadyToStart && state != LevelRushState::InProgress) return;
    // With a goal of 10, the first level finds the timer stopped and a count of 0, so it falls
    // through to the start below. Levels 2 to 9 raise the count and keep the rush in progress, and
    // the tenth completes it.
    if (SaveManager::GetIsRushTimerRunning()) {
        const int number = SaveManager::GetLevelRushNumber() + 1;
        SaveManager::SetLevelRushNumber(number);
        if (number > 0 && number < goalLevelNumber)
            GoInProgressState();
        else if (number >= goalLevelNumber)
            GoCompletedSuccessfullyState();
        return;
    }
    // A count above 0 with the timer stopped means that time ran out before this level, so it
    // fails the rush instead of starting another.
    if (SaveManager::GetLevelRushNumber() != 0) {
        GoFailedState();
        return;
    }
    SaveManager::SetLevelRushNumber(1);
    // The date is saved before GoInProgressState, whose event makes the button work out its time
    // from it.
    SaveManager::SetLevelRushDate(engine::Clock::Now().ToBinary());
    GoInProgressState();
    SaveManager::SetIsRushTimerRunning(true);
}

// 125.9 seconds read 02:05, 3600 read 60:00 because hours are not split off, and negative times
// read 00:00.
std::string LevelRushManager::DisplayTime(float timeToDisplay) {
    // Whole seconds in 64 bits: a far-off date must not overflow the minutes.
    const auto seconds = static_cast<int64_t>(std::clamp<double>(timeToDisplay, 0, kLongestShownSeconds));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void LevelRushManager::ShowTimer(float seconds) {
    if (timerText) timerText->SetText(DisplayTime(seconds));
}

void LevelRushManager::StartCountdown(float counter) {
    StopRoutine(countdownRoutine);
    countdownRoutine = StartRoutine(Countdown(counter));
}

engine::Routine LevelRushManager::Countdown(float counter) {
    while (counter >= 0) {
        counter -= engine::Time::Delta();
        remainingTime = counter;
        ShowTimer(counter);
        co_await engine::NextFrame();
    }
    remainingTime = 0;
    ShowTimer(0);
    SaveManager::SetIsRushTimerRunning(false);
    if (SaveManager::GetLevelRushNumber() < goalLevelNumber)
        GoFailedState();
    else
        GoCompletedSuccessfullyState();
    // The popup may be open when time runs out, so it is redrawn with the outcome.
    CheckLevelRushState();
}

void LevelRushManager::CheckLevelRushState() {
    LevelStateChanged.Raise();
    const int number = SaveManager::GetLevelRushNumber();
    if (barText) barText->SetText(fmt::format("{}/{}", number, goalLevelNumber));
    // 3 of 10 levels fill 0.3 of the bar. A goal of 0 gives an empty bar instead of a division by
    // zero.
    if (barFill) barFill->SetFillAmount(goalLevelNumber > 0 ? static_cast<float>(number) / goalLevelNumber : 0);
    engine::Object* timerFrame = timerText ? timerText->GetObject().Parent() : nullptr;
    SetShown(timerFrame, true);
    SetShown(closeButton.Get(), true);
    SetShown(unlimitedEnergyInfo.Get(), false);
    // This method runs at each refresh. Without the removal, listeners would pile up, and the
    // button of a failed rush could still carry the claim of an earlier one.
    if (rewardButton) rewardButton->onClick.RemoveAllListeners();
    engine::Object* button = rewardButton ? &rewardButton->GetObject() : nullptr;
    auto label = [button](const char* term) {
        if (auto* text = button ? button->FindInChildren<engine::Text>(true) : nullptr) text->SetText(Term(term));
    };
    switch (SaveManager::GetLevelRushState()) {
        case LevelRushState::ReadyToStart:
            remainingTime = levelRushSeconds;
            ShowTimer(remainingTime);
            if (status) status->SetText(Term("LevelRushStart"));
            SetShown(button, false);
            break;
        case LevelRushState::InProgress:
            SetShown(unlimitedEnergyInfo.Get(), true);
            if (status) status->SetText(Term("LevelRushInProgress"));
            break;
        case LevelRushState::CompletedSuccessfully:
            if (status) status->SetText(Term("LevelRushCompleted"));
            SetShown(timerFrame, false);
            SetShown(button, true);
            label("Claim");
            rewardButton->onClick.AddListener(this, &LevelRushManager::ClaimReward);
            rewardButton->SetInteractable(true);
            // With no close button, the way out leads through the claim, which also moves the
            // state on.
            SetShown(closeButton.Get(), false);
            break;
        case LevelRushState::Failed:
            if (status) status->SetText(Term("LevelRushFailed"));
            SetShown(button, true);
            label("Ok");
            rewardButton->onClick.AddListener(this, &LevelRushManager::TryNextTime);
            SaveManager::SetIsRushTimerRunning(false);
            rewardButton->SetInteractable(true);
            SetShown(closeButton.Get(), false);
            break;
        case LevelRushState::NotInitialized:
        case LevelRushState::NoRushForToday: break;
    }
}

void LevelRushManager::ClaimReward() {
    // GoNoRushForToday below leaves this state, so a second tap gives nothing. The returns for
    // missing data come before it and keep the reward claimable.
    if (SaveManager::GetLevelRushState() != LevelRushState::CompletedSuccessfully) return;
    auto& common = data::CommonDataManager::Instance;
    if (!common || !common->possibleRewardList || !menuSystem) return;
    const data::CurrencyReward reward = common->possibleRewardList->SelectRandomReward(kRewardMultiplier);
    rewardPopup = menuSystem->GetScreen(meta::RewardPopup::kScreenName);
    // The callback holds copies of the refs and the reward instead of reaching into this manager,
    // and tests the refs again because the screens may be gone when it runs.
    menuSystem->GoBack(kRewardFade, [menus = menuSystem, screen = rewardPopup, reward] {
        if (!menus || !screen) return;
        menus->ShowScreen(screen.Get(), shell::MenuSystem::kDefaultFade, nullptr);
        if (auto* popup = screen->GetObject().Get<meta::RewardPopup>()) popup->GiveReward(reward);
        Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(
            "RewardPopUp", "Level_Rush", data::EnumName(reward.type), static_cast<float>(reward.amount));
    });
    GoNoRushForToday();
}

void LevelRushManager::TryNextTime() {
    if (auto* top = level::TopMenuManager::Instance()) top->ShowLevelRushButton(false);
    if (menuSystem) menuSystem->GoBack();
    GoNoRushForToday();
}

}  // namespace world
