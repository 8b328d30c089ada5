#pragma once
// A single-target mission: one goal with one target, for features that need no streak days.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/CurrencyReward.h"
#include "data/records/MissionList.h"

namespace meta {

class MissionUpdateStrategy;

// Counts reports for its key up to `requiredValue`; its rewards pay by money type.
struct Mission {
    enum class Status { UNACCOMPLISHED, ACCOMPLISHED, CLAIMED };
    enum class Strategy { INCREMENTAL, NONINCREMENTAL };

    std::string id;
    int currentValue = 0;
    std::string key;
    int requiredValue = 0;
    Strategy strategy = Strategy::NONINCREMENTAL;
    Status status = Status::UNACCOMPLISHED;
    std::string messageKey;
    std::vector<std::string> messageParameters;
    std::vector<data::CurrencyReward> rewards;

    void UpdateStatus(const std::map<std::string, int>& status);
    bool IsAchieved() const { return currentValue >= requiredValue; }
    // The translated text with the target, then each parameter, translated where it is a term.
    std::string GetMessage() const;
    std::map<data::MoneyType, int> GetRewards() const;
    // A copy of the progress: id, status, key, target, strategy and count.
    Mission Clone() const;
    // The mission texts among the given terms: those that begin with "Achievement".
    static std::vector<std::string> GetMessageKeyList(const std::vector<std::string>& terms);
};

// How a report moves a single-target mission; the same rules as the daily missions' without a
// reset key.
class MissionUpdateStrategy {
public:
    explicit MissionUpdateStrategy(Mission& mission) : mission(mission) {}
    virtual ~MissionUpdateStrategy() = default;

    static std::unique_ptr<MissionUpdateStrategy> Create(Mission::Strategy strategy, Mission& mission);
    void Update(const std::map<std::string, int>& status);

protected:
    virtual void ApplyUpdate(int value) = 0;
    Mission& mission;
};

class MissionIncrementalUpdate : public MissionUpdateStrategy {
public:
    using MissionUpdateStrategy::MissionUpdateStrategy;

protected:
    void ApplyUpdate(int value) override;
};

class MissionNonIncrementalUpdate : public MissionUpdateStrategy {
public:
    using MissionUpdateStrategy::MissionUpdateStrategy;

protected:
    void ApplyUpdate(int value) override;
};

// Missions are told apart by id alone.
struct AchievementIDComparer {
    bool operator()(const data::Achievement& a, const data::Achievement& b) const { return a.id == b.id; }
    size_t operator()(const data::Achievement& achievement) const { return std::hash<std::string>{}(achievement.id); }
};
struct MissionAchievementIDComparer {
    bool operator()(const Mission& a, const Mission& b) const { return a.id == b.id; }
    size_t operator()(const Mission& mission) const { return std::hash<std::string>{}(mission.id); }
};

// Hooks kept for the mission models' set-up; they hold nothing yet.
class AchievementInitHelper {};
class MissionInitHelper {};
class GeneralAchievementUpdateHelper {};

}  // namespace meta
