#pragma once
// Turns what happens in play into mission reports.

#include <map>
#include <string>

#include "data/tables/FoodTypeData.h"

namespace meta {

// The one way play reports to the daily missions; every report is saved at once. Without a
// mission service in the scene (a level played outside the main menu) nothing changes.
class MissionUpdateHelper {
public:
    static void UpdateMissions(const std::map<std::string, int>& upgradeDictionary);
    static void UpdateLevelCompletion(bool isLevelPassed, bool isBoostEnabled);
    // One served dish or drink, or an item laid on a served plate, counted by its kind.
    static void UpdateServedKind(data::FoodType_Part1 part1);
    static void UpdateSpendKitchenOrInterior(int spendValue);
    static void UpdateSendGift();
};

}  // namespace meta
