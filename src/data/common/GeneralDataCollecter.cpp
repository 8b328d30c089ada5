/*
 * Sums the saved map records into the profile held by CommonDataManager, and changes nothing while
 * that profile is absent.
 */
#include "GeneralDataCollecter.h"

#include "CommonDataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"

namespace data {

ENGINE_TYPE(GeneralDataCollecter);

void GeneralDataCollecter::OnDestroy() {
    // A collector that is no longer the registered one must not clear the pointer.
    if (instance == this) instance = nullptr;
}

void GeneralDataCollecter::GetCompletedMapsCount() {
    if (!CommonDataManager::Instance || !CommonDataManager::Instance->profileInfo) return;
    // Counting from zero makes a repeated call replace the totals.
    int stars = 0;
    int customers = 0;
    for (int map = 1; map <= CommonDataManager::TOTAL_MAP_COUNT; ++map) {
        const auto record = SaveManager::GetMapInfo(MapId::Text(map), SaveManager::kMapInfoVersion);
        if (!record) continue;
        stars += record->TotalStarCount;
        customers += record->TotalServedCustomers;
    }
    auto& profile = *CommonDataManager::Instance->profileInfo;
    profile.TotalStars = stars;
    profile.TotalHappyCustomers = customers;
}

}  // namespace data
