/*
 * Shows the progress through the calendar week as a bar. OnEnable sets the fill at once from the
 * saved index, and each slot's claim event then animates it to the next value. Both values depend
 * on the number of slots that Awake found beside this object.
 */
#include "DailyBonusProgressBar.h"

#include "DailyBonus.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace meta {

ENGINE_TYPE(DailyBonusProgressBar);

void DailyBonusProgressBar::Describe(engine::Fields<DailyBonusProgressBar>& fields) {
    fields("progressBar", &DailyBonusProgressBar::progressBar);
}

void DailyBonusProgressBar::Awake() {
    engine::Object* parent = GetObject().Parent();
    // Without a parent the slot list stays empty and the fill formulas return their fixed values.
    if (!parent) return;
    for (auto* slot : parent->FindAllInChildren<DailyBonus>(true)) dailyBonuses.emplace_back(slot);
}

void DailyBonusProgressBar::OnEnable() {
    if (progressBar) progressBar->SetFillAmount(GetCurrentFillAmount(data::SaveManager::GetBonusIndex()));
    for (auto& slot : dailyBonuses)
        if (slot) slot->onDailyBonusClaim.Add(this, &DailyBonusProgressBar::IncrementProgress);
}

// Mirrors OnEnable, so turning the object off and on does not leave a slot with two listeners.
void DailyBonusProgressBar::OnDisable() {
    for (auto& slot : dailyBonuses)
        if (slot) slot->onDailyBonusClaim.Remove(this, &DailyBonusProgressBar::IncrementProgress);
}

float DailyBonusProgressBar::GetCurrentFillAmount(int index) const {
    const int slots = SlotCount();
    // Fewer than two slots would make the divisor below zero or negative. With 7 slots, index 1 or
    // 8 gives 0, index 4 gives 3/6 = 0.5 and index 7 gives 1.
    if (slots < 2 || index % slots == 1) return 0;
    return static_cast<float>((index - 1) % slots) / static_cast<float>(slots - 1);
}

float DailyBonusProgressBar::GetNextFillAmountValue(int dayId) const {
    const int slots = SlotCount();
    if (slots < 2) return 1;
    const int remainder = dayId % slots;
    // With 7 slots, claiming day 3 gives 3/6 = 0.5, the same fill that index 4 shows. Day 7 leaves
    // no remainder and gives 1.
    return remainder != 0 ? static_cast<float>(remainder) / static_cast<float>(slots - 1) : 1.0f;
}

void DailyBonusProgressBar::IncrementProgress(int dayId) {
    if (!progressBar) return;
    // Starts from the fill now shown, so the bar does not jump.
    StartRoutine(Fill(progressBar->fillAmount, GetNextFillAmountValue(dayId)));
}

engine::Routine DailyBonusProgressBar::Fill(float from, float to) {
    // The copy is tested at every step, since the image can go away while the routine runs.
    engine::Ref<engine::Image> bar = progressBar;
    shell::QuorvexLerpLikePro::FloatAction set = [bar](float value) {
        if (bar) bar->SetFillAmount(value);
    };
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kFillSeconds, from, to, set, 0);
}

}  // namespace meta
