/*
 * Works out what a mission asks for and pays on its streak day, and counts reported events towards
 * it. A report is a map from event key to number; it passes from the mission to its slot, which
 * supplies a strategy of the mission's kind, and the strategy writes the new value back into the
 * mission. Targets and rewards are both picked through the same wrapped day, so they stay in step.
 * Reports change only the current value, not the status.
 */
#include "MissionList.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "UpdateStrategy.h"
#include "engine/text/Localization.h"

namespace data {

ENGINE_TYPE(MissionList);

namespace {

constexpr int kStreakDays = 7;

// The entry of the day, or the last one of a list shorter than a week.
template <class T>
const T& EntryOfDay(const std::vector<T>& list, int day) {
    // The list must not be empty, as size() - 1 would wrap around; both callers check first. With
    // 3 entries, day 5 gives min(5, 2) = 2, the last entry.
    return list[std::min(static_cast<size_t>(day), list.size() - 1)];
}

}  // namespace

int Achievement::GetDayIndexMod7() const {
    // The remainder of a negative number is negative in C++, so 7 is added and the remainder taken
    // again: -1 gives -1, then 6, and 8 gives 1.
    return ((dayIndex % kStreakDays) + kStreakDays) % kStreakDays;
}

int Achievement::GetRequiredValue() const {
    if (requiredValues.empty()) return 0;
    return EntryOfDay(requiredValues, GetDayIndexMod7());
}

std::vector<CurrencyReward> Achievement::GetRewards() const {
    if (rewards.empty()) return {CurrencyReward()};
    return EntryOfDay(rewards, GetDayIndexMod7()).currencyRewards;
}

std::string Achievement::GetMessage() const {
    if (!engine::Localization::HasTerm(messageKey)) return id;
    // The pattern is known only at run time, hence fmt::runtime; a malformed translation makes fmt
    // throw.
    const std::string text = fmt::format(fmt::runtime(engine::Localization::Translate(messageKey)), GetRequiredValue());
    return engine::Localization::FixRightToLeft(text);
}

void Achievement::UpdateStatus(const std::map<std::string, int>& status) {
    updateStrategy.For(*this).Update(status);
}

// The id, key, day index, status and claim time stay as well. A changed strategy kind takes effect
// at the next report, when the slot compares kinds.
void Achievement::Merge(const Achievement& design) {
    requiredValues = design.requiredValues;
    strategy = design.strategy;
    rewards = design.rewards;
    messageKey = design.messageKey;
    reset_key = design.reset_key;
}

// Returns a copy, so changes made to it do not reach the list.
Achievement MissionList::GetAchievementByID(const std::string& id) const {
    for (const auto& each : achievements)
        if (each.id == id) return each;
    return Achievement(Achievement::kEmptyID);
}

bool MissionList::HasAchievement(const std::string& id) const {
    return std::any_of(achievements.begin(), achievements.end(), [&id](const auto& each) { return each.id == id; });
}

void MissionList::UpdateRewardTotals() {
    // Cleared first, so repeated calls do not add up; rewards of other money types count in
    // neither total.
    totalCoins = 0;
    totalDiamonds = 0;
    for (const auto& mission : achievements)
        for (const auto& reward : mission.GetRewards()) {
            if (reward.type == MoneyType::Coin) totalCoins += reward.amount;
            if (reward.type == MoneyType::Diamond) totalDiamonds += reward.amount;
        }
}

// These members are defined here because the header only declares UpdateStrategy, and unique_ptr
// needs the complete type to delete it.
StrategySlot::StrategySlot() = default;
StrategySlot::StrategySlot(const StrategySlot&) {}
StrategySlot& StrategySlot::operator=(const StrategySlot&) {
    // The old strategy is dropped even though it belonged to this record; the next report makes a
    // new one.
    made.reset();
    return *this;
}
StrategySlot::~StrategySlot() = default;

UpdateStrategy& StrategySlot::For(Achievement& achievement) {
    if (!made || made->Kind() != achievement.strategy) made = UpdateStrategy::Create(achievement.strategy, achievement);
    return *made;
}

std::unique_ptr<UpdateStrategy> UpdateStrategy::Create(Achievement::Strategy strategy, Achievement& achievement) {
    switch (strategy) {
        case Achievement::Strategy::INCREMENTAL: return std::make_unique<IncrementalUpdate>(achievement);
        case Achievement::Strategy::NONINCREMENTAL: return std::make_unique<NonIncrementalUpdate>(achievement);
    }
    // Reached only by a value outside the enumeration, such as a bad cast.
    throw std::invalid_argument("Proper Update Strategy must be provided.");
}

void UpdateStrategy::Update(const std::map<std::string, int>& status) {
    if (status.contains(achievement.key)) ApplyUpdate(status);
    // Runs after the count, so a report holding both keys ends at 0.
    if (!achievement.reset_key.empty() && status.contains(achievement.reset_key)) achievement.currentValue = 0;
}

void IncrementalUpdate::ApplyUpdate(const std::map<std::string, int>& status) {
    // Adds and caps: at 8 of 10, a report of 5 gives min(10, 13) = 10.
    achievement.currentValue = std::min(achievement.GetRequiredValue(), achievement.currentValue + Reported(status));
}

void NonIncrementalUpdate::ApplyUpdate(const std::map<std::string, int>& status) {
    const int value = Reported(status);
    // Keeps the best value: at 6 of 10, a report of 4 changes nothing and one of 12 gives 10.
    if (value >= achievement.currentValue) achievement.currentValue = std::min(achievement.GetRequiredValue(), value);
}

}  // namespace data
