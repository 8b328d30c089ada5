#pragma once
// The table of the week's diamond prizes beside the leaderboard.

#include <string>
#include <utility>
#include <vector>

#include "data/records/CurrencyReward.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace online {

// Display only: it lays one row per band of ranks when it wakes, and grants nothing.
class LeaderboardRewardsManager : public engine::Component {
public:
    static constexpr const char* kRankPath = "RankText";
    static constexpr const char* kAmountPath = "RewardInfo/Diamond/DiamondText";

    static void Describe(engine::Fields<LeaderboardRewardsManager>& fields);

    // Bands of ranks in table order, with their prizes.
    const std::vector<std::pair<std::string, data::CurrencyReward>> rewardList;

    LeaderboardRewardsManager();

protected:
    void Awake() override;

private:
    engine::TemplateName rewardRowPrefab;
};

}  // namespace online
