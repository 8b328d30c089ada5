#pragma once
// The goals of one sub-level: the main goal and its value, the secondary goals and the
// difficulty label that the level screens show.

#include <vector>

#include "engine/core/Fields.h"

namespace level {

enum class MainTarget { Coin, Customer, Order, Like };

enum class SecondaryTarget { NoBurn, NoMissCustomer, NoDisposal };

enum class StarDifficulty { Easy, Hard, VeryHard };

// One goal group of a level; a level holds one per star round.
struct TargetGroup {
    MainTarget target = MainTarget::Coin;
    int targetValue = 0;  // reached when the counter is at least this
    std::vector<SecondaryTarget> additionalTargets;
    int timeLimit = 0;  // carried by the data only
    StarDifficulty starDifficulty = StarDifficulty::Easy;

    static void Describe(engine::Fields<TargetGroup>& fields) {
        fields("target", &TargetGroup::target)("targetValue", &TargetGroup::targetValue)(
            "additionalTargets", &TargetGroup::additionalTargets)("timeLimit", &TargetGroup::timeLimit)(
            "starDifficulty", &TargetGroup::starDifficulty);
    }
};

}  // namespace level

ENGINE_ENUM(level::MainTarget, "Coin", "Customer", "Order", "Like");

ENGINE_ENUM(level::SecondaryTarget, "NoBurn", "NoMissCustomer", "NoDisposal");

ENGINE_ENUM(level::StarDifficulty, "Easy", "Hard", "VeryHard");
