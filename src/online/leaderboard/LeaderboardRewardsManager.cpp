#include "LeaderboardRewardsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"

namespace online {

ENGINE_TYPE(LeaderboardRewardsManager);

namespace {

data::CurrencyReward Diamonds(int amount) {
    return {data::MoneyType::Diamond, amount, false, false};
}

}  // namespace

LeaderboardRewardsManager::LeaderboardRewardsManager()
    : rewardList{{"1st", Diamonds(100)}, {"2nd", Diamonds(50)},  {"3rd", Diamonds(25)},
                 {"4~10", Diamonds(5)},  {"11~50", Diamonds(2)}, {"51~100", Diamonds(1)}} {}

void LeaderboardRewardsManager::Describe(engine::Fields<LeaderboardRewardsManager>& fields) {
    fields("rewardRowPrefab", &LeaderboardRewardsManager::rewardRowPrefab);
}

void LeaderboardRewardsManager::Awake() {
    const engine::Template* source = engine::SceneFiles::LoadTemplate(rewardRowPrefab.value);
    if (!source) return engine::Log::Error("LeaderboardRewardsManager: no row template " + rewardRowPrefab.value);
    for (const auto& [rank, reward] : rewardList) {
        engine::Object& row = engine::SceneFiles::Instantiate(*source, GetObject());
        row.SetScale(glm::vec3(1.0f));
        if (auto* label = row.Find<engine::Text>(kRankPath)) label->SetText(rank);
        if (auto* amount = row.Find<engine::Text>(kAmountPath)) amount->SetText(std::to_string(reward.amount));
    }
}

}  // namespace online
