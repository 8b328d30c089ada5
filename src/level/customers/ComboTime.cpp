/*
 * Drains a fill from 100 to 0 over three seconds and counts a combo power up to three.
 * DecreaseComboTime starts a drain and ends the one before it; Drain writes the fill through
 * SetTimeRatio, which raises EndTimeNotifier at zero. Awake binds ResetTimer to that event, so a
 * dry timer, the bar's finished hold and a seat's reset clear the timer and bar in the same way.
 */
#include "ComboTime.h"

#include <fmt/format.h>
#include <algorithm>

#include <string>

#include "ComboBar.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace level {

ENGINE_TYPE(ComboTime);

void ComboTime::Describe(engine::Fields<ComboTime>& fields) {
    fields("comboTime", &ComboTime::comboTime);
    fields.Call("DecreaseComboTime", &ComboTime::DecreaseComboTime);
}

void ComboTime::Awake() {
    image = GetObject().Get<engine::Image>();
    engine::Object* top = GetObject().Parent();
    if (top) powerText = top->FindInChildren<engine::Text>(true);
    for (int i = 0; i < 2 && top; ++i) top = top->Parent();
    if (top) comboBar = top->FindInChildren<ComboBar>(true);
    EndTimeNotifier.Add(this, &ComboTime::ResetTimer);
}

void ComboTime::OnEnable() {
    // Hiding the game menu ends the drain's routine; it goes on from the same start, so time the
    // game did not run is not counted against the combo.
    if (draining) ctime = StartRoutine(Drain());
}

void ComboTime::OnDestroy() {
    EndTimeNotifier.Remove(this, &ComboTime::ResetTimer);
}

void ComboTime::DecreaseComboTime() {
    comboTime = kFullTime;
    comboPower = std::clamp(comboPower + 1, 0, kMaxPower);
    if (image && comboBar) {
        // IncreaseCombo has just tinted the bar, so both show one colour.
        if (auto* barImage = comboBar->GetObject().Get<engine::Image>()) image->color = barImage->color;
    }
    ShowPower();
    LerpComboTime(kDrainSeconds, kFullTime, 0);  // NOLINT(readability-suspicious-call-argument): from full
}

void ComboTime::LerpComboTime(float time, float startvalue, float endvalue) {
    StopRoutine(ctime);
    draining = false;
    // At power three no drain starts: the timer stands full until the bar's hold raises the event.
    if (comboPower > 2) {
        SetTimeRatio(kFullTime);
        return;
    }
    draining = true;
    drainStart = engine::Time::Now();
    drainSeconds = time;
    drainFrom = startvalue;
    drainTo = endvalue;
    ctime = StartRoutine(Drain());
}

engine::Routine ComboTime::Drain() {
    for (;;) {
        co_await engine::EndOfFrame();
        const auto elapsed = static_cast<float>(engine::Time::Now() - drainStart);
        if (elapsed >= drainSeconds) break;
        // Halfway, at 1.5 of 3 seconds, this gives 100 + (0 - 100) * 0.5 = 50, a fill of one half.
        SetTimeRatio(drainFrom + (drainTo - drainFrom) * (elapsed / drainSeconds));
    }
    // Cleared first, because setting the end value of 0 raises the event and runs ResetTimer.
    draining = false;
    SetTimeRatio(drainTo);
}

void ComboTime::SetTimeRatio(float value) {
    comboTime = value;
    if (image) image->SetFillAmount(value / kFullTime);
    if (value <= 0) EndTimeNotifier.Raise();
}

void ComboTime::ResetTimer() {
    comboPower = 0;
    if (powerText) powerText->SetText("");
    StopRoutine(ctime);
    draining = false;
    if (image) image->SetFillAmount(0);
    if (comboBar) comboBar->ResetCombo();
}

void ComboTime::ShowPower() {
    if (powerText) powerText->SetText(fmt::format("x{}", comboPower));
}

}  // namespace level
