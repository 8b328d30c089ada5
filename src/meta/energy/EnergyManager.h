#pragma once
// Energy: a level needs one unit to start, and a failed, restarted or abandoned level costs one.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"

namespace data {
class GeneralConfig;
}  // namespace data

namespace shell {
class CountDownTimer;
}  // namespace shell

namespace meta {

class Energy;

// The scene's energy service, on the main menu canvas. Time refills one unit per reload interval
// up to the maximum, counted from the saved take date, so the refill survives restarts and time
// spent away. Spending from a full bar starts the clock; adding has no cap. Unlimited energy (a
// running end date) makes every spend take nothing.
class EnergyManager : public engine::Component {
public:
    static constexpr int kDefaultWaitInterval = 30;
    static constexpr int kMinimumWaitInterval = 1;
    static constexpr int kDefaultMaxEnergyCount = 5;
    static constexpr const char* kTimePassed = "Time_Passed";

    static void Describe(engine::Fields<EnergyManager>& fields);
    static EnergyManager* Instance() { return instance.Get(); }

    static bool HasUnlimitedEnergy();
    void DecreaseTheEnergy(int count, const std::string& forAnalytics);
    void IncrementTheEnergy(int count, const std::string& forAnalytics);
    void TakeTheEnergy(int count);
    void CheckTimePassedForEnergy();
    void StartEnergyCountDown(shell::CountDownTimer& timer);
    void IncreaseEnergyCountAccordingToTimePasssed();

    int WaitInterval() const { return waitInterval; }
    void SetWaitInterval(int minutes);
    int MaxEnergyCount() const { return maxEnergyCount; }
    engine::Date EnergyTakeDate() const { return energyTakeDate; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFocus(bool focused);
    void Redraw(bool showAnim);
    void RestartClock();

    static inline engine::Ref<EnergyManager> instance;

    engine::Ref<shell::CountDownTimer> menuCountDownTimer;
    engine::Date energyTakeDate;
    int waitInterval = kDefaultWaitInterval;
    int maxEnergyCount = kDefaultMaxEnergyCount;
    engine::Ref<engine::Object> energySystemArea;
    engine::Ref<Energy> energyUI;
    std::shared_ptr<data::GeneralConfig> generalConfig;
    int focusListener = 0;
};

}  // namespace meta
