/*
 * Decides at the start of the menu whether a daily bonus is due and prepares the calendar for it.
 * Awake collects the slots, the claim button and the reward list that the later steps need. Start
 * compares the saved bonus date with today and, if a bonus is due, lays out the week around the
 * saved index. Today's slot is kept in todaysBonus, and the claim button passes its press on to
 * that slot.
 */
#include "DailyBonusManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "DailyBonus.h"
#include "data/bundles/ParsedAssets.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "meta/common/MenuRequests.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/MoneyTypeUIManager.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace meta {

ENGINE_TYPE(DailyBonusManager);

namespace {

using data::SaveManager;

// Gives an empty sprite name when the table is absent or has no row for the type, so the layout
// goes on without a picture.
engine::SpriteName RewardSprite(data::MoneyType type) {
    const auto* table = shell::MoneyTypeUIManager::Instance();
    const auto* row = table ? table->GetMoneyData(type) : nullptr;
    return row ? row->rewardSprite : engine::SpriteName();
}

}  // namespace

void DailyBonusManager::Awake() {
    dailyBonusContainer = GetObject().FindInChildren<DailyBonusContainer>(true);
    if (dailyBonusContainer) {
        // The order of the search result becomes the day order: entry 0 shows the first day of the
        // week.
        for (auto* slot : dailyBonusContainer->GetObject().FindAllInChildren<DailyBonus>(true))
            dailyBonusses.emplace_back(slot);
        dailyBonusClaimButton = dailyBonusContainer->GetObject().FindInChildren<DailyBonusClaimButton>(true);
    }
    dailyBonusContainerInfo =
        data::ParsedAssets::FromResources<DailyBonusContainerInfo>(DailyBonusContainerInfo::kPath);
    if (!dailyBonusContainerInfo) engine::Log::Error("DailyBonusManager: missing {}", DailyBonusContainerInfo::kPath);
}

void DailyBonusManager::Start() {
    // Connected before the early returns below. With no bonus laid out, todaysBonus stays empty
    // and a press claims nothing.
    if (auto* button = dailyBonusClaimButton ? dailyBonusClaimButton->GetClaimButton() : nullptr)
        button->onClick.AddListener(this, &DailyBonusManager::OnClaimPressed);
    if (tutorial::FocusMaskManager::Continues(shell::MenuSystem::kLevelMenuName)) return;
    if (data::CommonVariables::Instance && data::CommonVariables::Instance->IsFirstOpen) return;
    // The check comes after the returns above because it can rewrite the save. The index is read
    // after the check, which may just have reset it to 1.
    if (CheckBonusSuitability(engine::Clock::Now())) ActivateAvailableBonus(SaveManager::GetBonusIndex());
}

void DailyBonusManager::OnClaimPressed() {
    // The button is turned off before the claim runs, so a second press cannot reach the slot
    // again.
    if (auto* button = dailyBonusClaimButton ? dailyBonusClaimButton->GetClaimButton() : nullptr)
        button->SetInteractable(false);
    if (todaysBonus) todaysBonus->ClaimBonus();
}

// Compares calendar days, not hours. With a saved date of the 10th, any time on the 11th is due,
// while the 10th or earlier is not. On the 13th the run is broken: the date becomes the 12th and
// the index 1, so a second check on the 13th finds the next day and offers day 1 without another
// reset.
bool DailyBonusManager::CheckBonusSuitability(engine::Date currentTime) {
    prevTime = engine::Date::FromBinary(SaveManager::GetDailyBonusDate());
    const engine::Date today = currentTime.Midnight();
    const engine::Date nextDay = prevTime.Midnight().AddDays(1);
    if (today == nextDay) return true;
    if (today < nextDay) return false;
    SaveManager::SetDailyBonusDate(currentTime.AddDays(-1).ToBinary());
    SaveManager::SetBonusIndex(1);
    return true;
}

void DailyBonusManager::ActivateAvailableBonus(int index) {
    const int slots = static_cast<int>(dailyBonusses.size());
    if (slots == 0 || !dailyBonusContainerInfo || dailyBonusContainerInfo->rewards.empty()) return;
    // An index of 0 with 7 slots would give week 0 and day numbers from -6 to 0.
    index = std::max(index, 1);
    StartRoutine(ShowWhenFree(GetObject().Get<shell::MenuSystem>(), kScreenName, 0));
    // Rounds up to a week counted from 1. With 7 slots, index 9 gives week 2, offset 1 and
    // position 2, so the slots show days 8 to 14 and day 9 is today's. Index 7 stays in week 1 at
    // position 7.
    weekNumber = index / slots + (index % slots != 0 ? 1 : 0);
    const int offset = weekNumber - 1;
    const int position = index - offset * slots;
    const auto& rewards = dailyBonusContainerInfo->rewards;
    for (int i = 0; i < slots; ++i) {
        auto& slot = dailyBonusses[static_cast<size_t>(i)];
        if (!slot) continue;
        // A design list shorter than the calendar repeats its last day.
        const auto& reward = rewards[std::min(static_cast<size_t>(i), rewards.size() - 1)];
        slot->SetBonusDetails(i + offset * slots + 1, reward, weekNumber, RewardSprite(reward.type));
        if (i < position - 1)
            slot->SetAsCompleted();
        else if (i == position - 1)
            todaysBonus = slot;
        else
            slot->Lock();
    }
    // The slot at today's position can be gone; the claim button is then not enabled.
    if (!todaysBonus) return;
    todaysBonus->Unlock();
    if (auto* button = dailyBonusClaimButton ? dailyBonusClaimButton->GetClaimButton() : nullptr)
        button->SetInteractable(true);
    if (dailyBonusContainer)
        dailyBonusContainer->SetTodaysDailyInfo(todaysBonus->RewardSprite(),
                                                fmt::format("{}", todaysBonus->GetDailyBonusAmount()));
}

void DailyBonusManager::InitializeBonusOnButtonPress(DailyBonus* bonus) {
    // The null check matters: without it a null argument would equal an empty todaysBonus and be
    // called.
    if (bonus && bonus == todaysBonus.Get()) bonus->ClaimBonus();
}

}  // namespace meta
