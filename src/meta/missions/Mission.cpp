/*
 * Tracks a mission's progress and builds its display text and reward totals. UpdateStatus asks the
 * factory for the strategy object that fits the mission, and that object looks up the mission's
 * key in the reported values and writes the capped result back into the mission.
 */
#include "Mission.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/text/Localization.h"

namespace meta {

namespace {

constexpr std::string_view kMessagePrefix = "Achievement";

std::string TranslatedIfTerm(const std::string& text) {
    return engine::Localization::HasTerm(text) ? engine::Localization::Translate(text) : text;
}

}  // namespace

// The strategy object refers to this mission and lives only for this one statement, so progress is
// kept in the mission itself.
void Mission::UpdateStatus(const std::map<std::string, int>& status) {
    MissionUpdateStrategy::Create(strategy, *this)->Update(status);
}

std::string Mission::GetMessage() const {
    if (!engine::Localization::HasTerm(messageKey)) return id;
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // The required value is placeholder 0 and the parameters follow from 1, so translations must
    // number them in this order.
    arguments.push_back(requiredValue);
    for (const auto& parameter : messageParameters) arguments.push_back(TranslatedIfTerm(parameter));
    return fmt::vformat(engine::Localization::Translate(messageKey), arguments);
}

std::map<data::MoneyType, int> Mission::GetRewards() const {
    std::map<data::MoneyType, int> byType;
    // Rewards of the same type add up: 10 and 5 become one entry of 15.
    for (const auto& reward : rewards) byType[reward.type] += reward.amount;
    return byType;
}

Mission Mission::Clone() const {
    Mission copy;
    copy.id = id;
    copy.status = status;
    copy.key = key;
    copy.requiredValue = requiredValue;
    copy.strategy = strategy;
    copy.currentValue = currentValue;
    return copy;
}

std::vector<std::string> Mission::GetMessageKeyList(const std::vector<std::string>& terms) {
    std::vector<std::string> found;
    std::copy_if(terms.begin(), terms.end(), std::back_inserter(found),
                 [](const std::string& term) { return term.starts_with(kMessagePrefix); });
    return found;
}

std::unique_ptr<MissionUpdateStrategy> MissionUpdateStrategy::Create(Mission::Strategy strategy, Mission& mission) {
    switch (strategy) {
        case Mission::Strategy::INCREMENTAL: return std::make_unique<MissionIncrementalUpdate>(mission);
        case Mission::Strategy::NONINCREMENTAL: return std::make_unique<MissionNonIncrementalUpdate>(mission);
    }
    // Reached only by a value outside the two enumerators, such as one cast from a bad number.
    throw std::invalid_argument("Proper Update Strategy must be provided.");
}

void MissionUpdateStrategy::Update(const std::map<std::string, int>& status) {
    const auto found = status.find(mission.key);
    // A key missing from the report leaves progress as it was.
    if (found != status.end()) ApplyUpdate(found->second);
}

// Treats the value as an amount to add: at 8 of 10, a report of 5 gives 13, capped to 10.
void MissionIncrementalUpdate::ApplyUpdate(int value) {
    mission.currentValue = std::min(mission.requiredValue, mission.currentValue + value);
}

// Treats the value as a new total that cannot lower progress: at 6 of 10, a report of 4 is ignored
// and 12 is stored as 10.
void MissionNonIncrementalUpdate::ApplyUpdate(int value) {
    if (value >= mission.currentValue) mission.currentValue = std::min(mission.requiredValue, value);
}

}  // namespace meta
