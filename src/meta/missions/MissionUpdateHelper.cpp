/*
 * Each event method builds a small map from mission key to amount and hands it to UpdateMissions,
 * which applies it to the mission manager and then saves. The class holds no state of its own, so
 * a report made while no manager exists is logged and dropped, not kept for later.
 */
#include "MissionUpdateHelper.h"

#include "MissionManager.h"
#include "engine/core/Log.h"

namespace meta {

void MissionUpdateHelper::UpdateMissions(const std::map<std::string, int>& upgradeDictionary) {
    auto* manager = MissionManager::Instance();
    if (!manager) {
        engine::Log::Error("AchievementUpdateHelper: AchievementUpdateHelper did NOT find an achievement manager");
        return;
    }
    manager->UpdateMissions(upgradeDictionary);
    manager->SaveMissions();
}

void MissionUpdateHelper::UpdateLevelCompletion(bool isLevelPassed, bool isBoostEnabled) {
    if (!isLevelPassed) {
        UpdateMissions({{"level_failed", 1}});
        return;
    }
    // A win without a boost counts under both keys in one report, so one save covers them; a
    // boosted win sends level_passed alone.
    std::map<std::string, int> report{{"level_passed", 1}};
    if (!isBoostEnabled) report.emplace("level_passed_noboost", 1);
    UpdateMissions(report);
}

void MissionUpdateHelper::UpdateServedKind(data::FoodType_Part1 part1) {
    using data::FoodType_Part1;
    const char* key = part1 == FoodType_Part1::Drink  ? "serve_drink"
                      : part1 == FoodType_Part1::Food ? "serve_food"
                                                      : "serve_ingredient";
    UpdateMissions({{key, 1}});
}

void MissionUpdateHelper::UpdateSpendKitchenOrInterior(int spendValue) {
    UpdateMissions({{"spend_coins", spendValue}});
}

void MissionUpdateHelper::UpdateSendGift() {
    UpdateMissions({{"send_gift", 1}});
}

}  // namespace meta
