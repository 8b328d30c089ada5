/*
 * Keeps the energy balance and its refill clock. Spending and gaining both pass through
 * IncrementTheEnergy, which changes the save, redraws the bar and logs the change.
 * CheckTimePassedForEnergy is the centre of the refill: it runs at start, on return to the app and
 * when a countdown ends, and either waits for the saved due date or pays what time has earned. A
 * refill moves the due date forward before it checks again, which ends the loop between the two.
 */
#include "EnergyManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Energy.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "shell/toolkit/CountDownTimer.h"

namespace meta {

ENGINE_TYPE(EnergyManager);

namespace {

using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr const char* kGainCategory = "FillUp_Energy";
constexpr const char* kSpendCategory = "Consume_Energy";
constexpr const char* kGeneralSection = "general";
// Other managers of the scene wait for the energy service when they start.
constexpr int kStartsEarly = -50;

// Energy is stored as the Health money type. It is read from the save at each call, so a value
// taken before a change must be kept by the caller.
int Balance() {
    return SaveManager::GetMoneyCount(MoneyType::Health);
}

engine::Date SavedTakeDate() {
    return engine::Date::FromBinary(SaveManager::GetTakeEnergyDate());
}

}  // namespace

void EnergyManager::Describe(engine::Fields<EnergyManager>& fields) {
    fields.ExecutionOrder(kStartsEarly);
    fields("waitInterval", &EnergyManager::waitInterval)("maxEnergyCount", &EnergyManager::maxEnergyCount);
    fields.Call("CheckTimePassedForEnergy", &EnergyManager::CheckTimePassedForEnergy);
}

void EnergyManager::Awake() {
    instance = this;
    energySystemArea = GetObject().Find("TopMenuMainMenu/ButtonHolder/EnergySystem");
    if (energySystemArea) {
        if (auto* timer = energySystemArea->Find("Timer")) menuCountDownTimer = timer->Get<shell::CountDownTimer>();
        if (auto* bar = energySystemArea->Find("EnergyBar")) energyUI = bar->Get<Energy>();
    }
    generalConfig = data::RemoteConfigContainer::GetConfig<data::GeneralConfig>(kGeneralSection);
    focusListener = engine::App::Focused.Add(this, &EnergyManager::OnFocus);
}

void EnergyManager::Start() {
    // The interval has to be set before the check, because the number of units earned is worked
    // out from it.
    if (generalConfig) SetWaitInterval(generalConfig->EnergyReloadTime);
    CheckTimePassedForEnergy();
}

void EnergyManager::OnDestroy() {
    engine::App::Focused.Remove(focusListener);
    // Another manager may have registered itself in the meantime; its entry must not be cleared.
    if (instance.Get() == this) instance.Reset();
}

void EnergyManager::SetWaitInterval(int minutes) {
    // A remote reload time below a minute would refill without end.
    waitInterval = std::max(minutes, kMinimumWaitInterval);
}

void EnergyManager::OnFocus(bool focused) {
    // Time spent away is settled here from the saved date. On losing focus the menu countdown
    // drops its action, and this check sets it again if the bar is still not full.
    if (focused) return CheckTimePassedForEnergy();
    if (menuCountDownTimer) menuCountDownTimer->AddOnCountDownFinishAction(nullptr);
}

bool EnergyManager::HasUnlimitedEnergy() {
    return SaveManager::HasUnlimitedMoney(MoneyType::Health);
}

void EnergyManager::DecreaseTheEnergy(int count, const std::string& forAnalytics) {
    // A spend is cut to what is there: asking for 5 with a balance of 2 spends 2. With nothing to
    // spend, no change is made or logged.
    const int spent = std::min(count, Balance());
    if (spent <= 0) return;
    IncrementTheEnergy(-spent, forAnalytics);
}

void EnergyManager::IncrementTheEnergy(int count, const std::string& forAnalytics) {
    // A negative count means spending. The balance is noted first to detect the step from full to
    // not full, and is read again afterwards, so a spend that took nothing does not start the
    // clock.
    const int before = Balance();
    const std::string currency = data::EnumName(MoneyType::Health);
    if (count > 0) {
        SaveManager::AddMoneyTypeCount(MoneyType::Health, count);
        Redraw(true);
        AnalyticsBroadcaster::LogEarnVirtualCurrency(kGainCategory, forAnalytics, currency, static_cast<float>(count));
    } else {
        SaveManager::DecreaseMoneyTypeCount(MoneyType::Health, -count);
        Redraw(false);
        AnalyticsBroadcaster::LogSpendVirtualCurrency(kSpendCategory, forAnalytics, currency,
                                                      static_cast<float>(-count));
    }
    // Spending from a full bar starts the clock; below the maximum the running clock stays.
    if (before >= maxEnergyCount && Balance() < maxEnergyCount) {
        RestartClock();
        CheckTimePassedForEnergy();
    }
}

void EnergyManager::TakeTheEnergy(int count) {
    // Unlike IncrementTheEnergy, this stops at the maximum: with 3 of 5, a count of 4 adds 2. A
    // balance above the maximum gives a negative number and is left alone.
    const int added = std::min(maxEnergyCount - Balance(), count);
    if (added <= 0) return;
    IncrementTheEnergy(added, kTimePassed);
    // Must come before the check: with the old date still saved, the check would pay the same time
    // again.
    RestartClock();
    CheckTimePassedForEnergy();
}

void EnergyManager::RestartClock() {
    // Holds the time when the next unit is due, not when one was taken. With an interval of 30, a
    // spend from full at 10:00 gives 10:30.
    energyTakeDate = engine::Clock::Now().AddMinutes(waitInterval);
    SaveManager::SetEnergyTakeTime(energyTakeDate.ToBinary());
}

void EnergyManager::CheckTimePassedForEnergy() {
    // The saved date replaces the one in memory, so the decision below rests on the save.
    energyTakeDate = SavedTakeDate();
    if (Balance() < maxEnergyCount) {
        if (energyTakeDate > engine::Clock::Now()) {
            if (menuCountDownTimer) StartEnergyCountDown(*menuCountDownTimer);
        } else {
            // The refill calls this method again with a later due date, and that inner call starts
            // the countdown or hides it.
            IncreaseEnergyCountAccordingToTimePasssed();
        }
    } else if (menuCountDownTimer) {
        menuCountDownTimer->GetObject().SetActive(false);
    }
    // A redraw without a pop does not stop one that the refill has just started.
    Redraw(false);
}

void EnergyManager::StartEnergyCountDown(shell::CountDownTimer& timer) {
    // Uses the date in memory, so a check or a restarted clock must have set it before a popup
    // asks for a countdown.
    timer.SetEndDate(energyTakeDate);
    engine::Ref<EnergyManager> self(this);
    engine::Ref<shell::CountDownTimer> counting(&timer);
    // Every countdown to the take date ends in the one refill by time, so the menu's and a popup's
    // countdown, or a finished countdown started again at a return to the app, never pay one due
    // date twice. The menu's countdown is armed again by the refill; any other, here.
    timer.AddOnCountDownFinishAction([self, counting] {
        // The refill replaces this action while it runs, so nothing captured is read after it.
        // NOLINTBEGIN(performance-unnecessary-copy-initialization): the copies outlive the captures
        const engine::Ref<EnergyManager> manager = self;
        const engine::Ref<shell::CountDownTimer> ended = counting;
        // NOLINTEND(performance-unnecessary-copy-initialization)
        if (!manager) return;
        // Pays the unit if it is due and starts the menu's countdown again. A popup's countdown is
        // handled below: it restarts while energy is missing, stops when the bar is full, and is
        // left alone once its object is no longer active.
        manager->CheckTimePassedForEnergy();
        if (!ended || ended.Get() == manager->menuCountDownTimer.Get() || !ended->ActiveAndEnabled()) return;
        if (Balance() < manager->maxEnergyCount)
            manager->StartEnergyCountDown(*ended);
        else
            ended->StopTimer();
    });
    timer.GetObject().SetActive(true);
    timer.StartTimer();
}

void EnergyManager::IncreaseEnergyCountAccordingToTimePasssed() {
    using Minutes = std::chrono::duration<double, std::ratio<60>>;
    // Counts the unit due at the take date plus one for each full interval since. With an interval
    // of 30 and a due date of 10:00, 10:00 gives 30 / 30 = 1 and 10:45 gives 75 / 30 = 2. Before
    // the due date the result is below 1 and nothing is paid.
    const double minutes = std::chrono::duration_cast<Minutes>(engine::Clock::Now() - energyTakeDate).count();
    const int64_t units = static_cast<int64_t>(std::trunc(minutes + waitInterval)) / waitInterval;
    // Capped before the cast, so a very old date cannot overflow the int. TakeTheEnergy then cuts
    // the number to the units missing.
    if (units >= 1) TakeTheEnergy(static_cast<int>(std::min<int64_t>(units, maxEnergyCount)));
}

void EnergyManager::Redraw(bool showAnim) {
    if (energyUI) energyUI->SetEnergyCountInUI(showAnim);
}

}  // namespace meta
