#pragma once
// The daily missions: the player's three mission slots, their rewards and the weekly track.

#include <map>
#include <memory>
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

struct Achievement;
class UpdateStrategy;

// The strategy object of one mission record, made at its first report and never saved. It
// belongs to that record alone: a copied or moved record starts without one and makes its own,
// so that no strategy ever counts into another record.
class StrategySlot {
public:
    StrategySlot();
    StrategySlot(const StrategySlot&);
    StrategySlot& operator=(const StrategySlot&);
    ~StrategySlot();

    // The record's strategy, made again when the record's strategy kind has changed since.
    UpdateStrategy& For(Achievement& achievement);

private:
    std::unique_ptr<UpdateStrategy> made;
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
    StrategySlot updateStrategy;

    // The id of a slot that waits for a new mission.
    static constexpr const char* kEmptyID = "empty";

    Achievement() = default;
    explicit Achievement(std::string id) : id(std::move(id)) {}

    bool IsEmpty() const { return id == kEmptyID; }
    // The streak day that picks the target and the rewards.
    int GetDayIndexMod7() const;
    // The target of the mission's day; 0 with no targets, the last one when the list is short.
    int GetRequiredValue() const;
    bool IsAchieved() const { return currentValue >= GetRequiredValue(); }
    // The rewards of the mission's day: one of 0 coins with none, the last day's when short.
    std::vector<CurrencyReward> GetRewards() const;
    // The translated text with the target as its argument; the id when the term has none.
    std::string GetMessage() const;
    // Applies a report through the mission's strategy, then its reset key.
    void UpdateStatus(const std::map<std::string, int>& status);
    // Takes the design fields of `design` and keeps this slot's own progress.
    void Merge(const Achievement& design);
    // Becomes a copy of `other`, progress and date included.
    void Clone(const Achievement& other) { *this = other; }

    static void Describe(engine::Fields<Achievement>& fields) {
        fields("id", &Achievement::id)("currentValue", &Achievement::currentValue)("key", &Achievement::key)(
            "reset_key", &Achievement::reset_key)("status", &Achievement::status)(
            "achievementTime", &Achievement::achievementTime)("dayIndex", &Achievement::dayIndex)(
            "requiredValues", &Achievement::requiredValues)("strategy", &Achievement::strategy)(
            "messageKey", &Achievement::messageKey)("rewards", &Achievement::rewards);
    }
};

// The player's saved missions, and the shape of the design's mission pools.
struct MissionList {
    int totalDiamonds = 0;
    int totalCoins = 0;
    // Points on the weekly track, 0 to 21.
    int missionWeeklyProgress = 0;
    std::vector<Achievement> achievements;

    // The first mission of that id, or an empty slot.
    Achievement GetAchievementByID(const std::string& id) const;
    bool HasAchievement(const std::string& id) const;
    void Clone(const MissionList& other) { *this = other; }
    // The coins and diamonds the missions pay on their present day.
    void UpdateRewardTotals();

    static void Describe(engine::Fields<MissionList>& fields) {
        fields("totalDiamonds", &MissionList::totalDiamonds)("totalCoins", &MissionList::totalCoins)(
            "missionWeeklyProgress", &MissionList::missionWeeklyProgress)("achievements", &MissionList::achievements);
    }
};

}  // namespace data

ENGINE_ENUM(data::Achievement::Status, "UNACCOMPLISHED", "ACCOMPLISHED", "CLAIMED");
ENGINE_ENUM(data::Achievement::Strategy, "INCREMENTAL", "NONINCREMENTAL");
