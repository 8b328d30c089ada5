#pragma once
// The daily missions: the player's three mission slots, their rewards and the weekly track.

#include <string>
#include <utility>
#include <vector>

#include "CurrencyReward.h"

namespace data {

// The rewards of one streak day.
struct DailyCurrencyRewards {
    std::vector<CurrencyReward> currencyRewards{CurrencyReward()};

    static void Describe(engine::Fields<DailyCurrencyRewards>& fields) {
        fields("currencyRewards", &DailyCurrencyRewards::currencyRewards);
    }
};

// One mission: what counts for it, how far it has come and what it pays per streak day.
struct Achievement {
    enum class Status { UNACCOMPLISHED, ACCOMPLISHED, CLAIMED };
    enum class Strategy { INCREMENTAL, NONINCREMENTAL };

    std::string id = "Empty";
    int currentValue = 0;
    std::string key = "Empty";
    std::string reset_key;
    Status status = Status::UNACCOMPLISHED;
    // 64-bit date form of when a claim emptied the slot; 0 otherwise.
    int64_t achievementTime = 0;
    int dayIndex = 0;
    std::vector<int> requiredValues;
    Strategy strategy = Strategy::INCREMENTAL;
    std::string messageKey = "Achievement";
    std::vector<DailyCurrencyRewards> rewards{DailyCurrencyRewards()};

    Achievement() = default;
    explicit Achievement(std::string id) : id(std::move(id)) {}

    static void Describe(engine::Fields<Achievement>& fields) {
        fields("id", &Achievement::id)("currentValue", &Achievement::currentValue)("key", &Achievement::key)(
            "reset_key", &Achievement::reset_key)("status", &Achievement::status)(
            "achievementTime", &Achievement::achievementTime)("dayIndex", &Achievement::dayIndex)(
            "requiredValues", &Achievement::requiredValues)("strategy", &Achievement::strategy)(
            "messageKey", &Achievement::messageKey)("rewards", &Achievement::rewards);
    }
};

struct MissionList {
    int totalDiamonds = 0;
    int totalCoins = 0;
    // Points on the weekly track, 0 to 21.
    int missionWeeklyProgress = 0;
    std::vector<Achievement> achievements;

    static void Describe(engine::Fields<MissionList>& fields) {
        fields("totalDiamonds", &MissionList::totalDiamonds)("totalCoins", &MissionList::totalCoins)(
            "missionWeeklyProgress", &MissionList::missionWeeklyProgress)("achievements", &MissionList::achievements);
    }
};

}  // namespace data

ENGINE_ENUM(data::Achievement::Status, "UNACCOMPLISHED", "ACCOMPLISHED", "CLAIMED");
ENGINE_ENUM(data::Achievement::Strategy, "INCREMENTAL", "NONINCREMENTAL");
