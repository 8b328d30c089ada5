/*
 * Fills the prize table with one row for each band of ranks. The constructor fixes the bands and
 * their diamond amounts, and Awake walks them in that order, making a row from the prefab for
 * each. ShowRank then decides whether the rank label becomes a translated term or plain text.
 */
#include "LeaderboardRewardsManager.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/LocalizedText.h"
#include "engine/text/Text.h"
#include "shell/localization/TextUtil.h"

namespace online {

ENGINE_TYPE(LeaderboardRewardsManager);

namespace {

data::CurrencyReward Diamonds(int amount) {
    return {data::MoneyType::Diamond, amount, false, false};
}

// The podium's places are words in most languages; the bands below are plain numbers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPlaceTerms = {
    {{"1st", "Leaderboard/FirstPlace"}, {"2nd", "Leaderboard/SecondPlace"}, {"3rd", "Leaderboard/ThirdPlace"}}};

// The match is exact: "2nd" finds "Leaderboard/SecondPlace" and shows that term, while "4~10"
// matches nothing and is written as it stands.
void ShowRank(engine::Text& label, const std::string& rank) {
    for (const auto& [place, term] : kPlaceTerms) {
        if (place != rank) continue;
        // The row prefab need not put a LocalizedText on its rank label, since one is added here.
        if (!label.GetObject().Get<engine::LocalizedText>()) label.GetObject().Add<engine::LocalizedText>();
        return shell::LocalizationUtil::ChangeLocalizationOfTheText(&label, std::string(term));
    }
    shell::TextUtil::SetText(label, rank);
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
    // Without the template the table gets no rows, and the log tells why.
    if (!source) return engine::Log::Error("LeaderboardRewardsManager: no row template " + rewardRowPrefab.value);
    for (const auto& [rank, reward] : rewardList) {
        engine::Object& row = engine::SceneFiles::Instantiate(*source, GetObject());
        row.SetScale(glm::vec3(1.0f));
        // A row that lacks either text is kept, just without that value.
        if (auto* label = row.Find<engine::Text>(kRankPath)) ShowRank(*label, rank);
        if (auto* amount = row.Find<engine::Text>(kAmountPath)) amount->SetText(std::to_string(reward.amount));
    }
}

}  // namespace online
