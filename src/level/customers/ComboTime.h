#pragma once
// The combo timer: drains over a few seconds after each served item and shows the combo power.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace level {

class ComboBar;

// Shares the combo display with the bar. Each served item restarts it full and raises the power
// ("x1" to "x3"); when it runs dry the combo is lost and the display clears.
class ComboTime : public engine::Component {
public:
    using EndTime = engine::Event<>;

    static constexpr float kFullTime = 100;
    static constexpr float kDrainSeconds = 3;
    static constexpr int kMaxPower = 3;

    static void Describe(engine::Fields<ComboTime>& fields);

    // Raised when the timer runs out, after a completed combo's hold and by every seat's reset.
    EndTime EndTimeNotifier;

    int ComboPower() const { return comboPower; }
    void SetComboPower(int power) { comboPower = power; }

    // Restarts the timer full and raises the power by one.
    void DecreaseComboTime();
    void LerpComboTime(float time, float startvalue, float endvalue);
    void SetTimeRatio(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Drain();
    void ResetTimer();
    void ShowPower();

    float comboTime = kFullTime;
    int comboPower = 0;
    engine::Ref<ComboBar> comboBar;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> powerText;
    engine::RoutineHandle ctime;
    // The drain in progress, to pick up again when the game menu comes back after an offer hid it.
    bool draining = false;
    double drainStart = 0;
    float drainSeconds = 0;
    float drainFrom = 0;
    float drainTo = 0;
};

}  // namespace level
