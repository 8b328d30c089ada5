/*
 * Keeps a fill of zero to three steps on an image and holds the full bar for half a second before
 * clearing it. IncreaseCombo adds a step, tints the bar from the timer's power and then has the
 * timer raise that power; the third raise starts LastCombo. EndHold closes the hold by raising the
 * timer's EndTimeNotifier, whose handler calls back into ResetCombo here.
 */
#include "ComboBar.h"

#include <algorithm>

#include "ComboTime.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace level {

ENGINE_TYPE(ComboBar);

namespace {

engine::Object* Above(engine::Object& object, int levels) {
    engine::Object* at = &object;
    for (int i = 0; i < levels && at; ++i) at = at->Parent();
    return at;
}

}  // namespace

void ComboBar::Describe(engine::Fields<ComboBar>& fields) {
    fields.Call("IncreaseCombo", &ComboBar::IncreaseCombo).Call("ResetCombo", &ComboBar::ResetCombo);
}

void ComboBar::Awake() {
    image = GetObject().Get<engine::Image>();
    if (engine::Object* top = Above(GetObject(), 3)) comboTime = top->FindInChildren<ComboTime>(true);
    if (engine::Object* holder = Above(GetObject(), 2)) comboGlow = holder->Find("ComboGlow");
}

void ComboBar::OnEnable() {
    // Hiding the game menu ends the hold's routine; it picks up where it stood, so the bar never
    // stays closed to raises.
    if (!holding) return;
    const auto left = static_cast<float>(holdEnd - engine::Time::Now());
    if (left > 0)
        StartRoutine(LastCombo(left));
    else
        EndHold();
}

void ComboBar::IncreaseCombo() {
    SetComboRatio(comboratio + 1);
    if (!comboTime) return;
    // The power must be read before DecreaseComboTime raises it: three serves in a row tint with
    // 0, 1 and 2. That call also copies this image's colour to the timer.
    SetComboBarColor(comboTime->ComboPower());
    comboTime->DecreaseComboTime();
    if (comboTime->ComboPower() > 2) StartRoutine(LastCombo(kHoldSeconds));
}

void ComboBar::ResetCombo() {
    comboratio = 0;
    if (image) image->SetFillAmount(0);
}

void ComboBar::SetComboRatio(float value) {
    comboratio = std::clamp(value, 0.0f, kSteps);
    // Two steps of three give a fill of 0.67.
    if (image) image->SetFillAmount(comboratio / kSteps);
}

engine::Color ComboBar::ColorForPower(int comboPower) {
    switch (comboPower) {
        case 2: return engine::Color::FromBytes(229, 187, 64);
        case 1: return engine::Color::FromBytes(210, 55, 88);
        default: return engine::Color::FromBytes(85, 74, 159);
    }
}

void ComboBar::SetComboBarColor(int comboPower) {
    if (image) image->color = ColorForPower(comboPower);
}

void ComboBar::LerpComboBar(float time, float startvalue, float endvalue) {
    StartRoutine(Lerp(time, startvalue, endvalue));
}

engine::Routine ComboBar::Lerp(float time, float from, float to) {
    const double begin = engine::Time::Now();
    for (;;) {
        const float elapsed = static_cast<float>(engine::Time::Now() - begin);
        if (elapsed >= time) break;
        SetComboRatio(from + (to - from) * (elapsed / time));
        co_await engine::NextFrame();
    }
    SetComboRatio(to);
}

engine::Routine ComboBar::LastCombo(float holdSeconds) {
    if (comboGlow) comboGlow->SetActive(true);
    isActive = false;
    holding = true;
    // The deadline lets OnEnable run just the rest: re-enabled 0.2 seconds into a 0.5 second hold,
    // it starts another with 0.3.
    holdEnd = engine::Time::Now() + holdSeconds;
    co_await engine::Seconds(holdSeconds);
    EndHold();
}

void ComboBar::EndHold() {
    holding = false;
    // Raised while isActive is still false, so the bar is cleared before IsActive lets the next
    // serve in.
    if (comboTime) comboTime->EndTimeNotifier.Raise();
    isActive = true;
    if (comboGlow) comboGlow->SetActive(false);
}

}  // namespace level
