/*
 * Loads the shared tables and the player's records when the component wakes, and answers lookups
 * on them. The order matters: the tables come first, then the records, then the start map, which
 * is worked out from the completed levels in the progress record. If a table is missing, the load
 * stops before the records are touched. Records that are new or had to be lengthened are written
 * back at once.
 */
#include "CommonDataManager.h"

#include <algorithm>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/bundles/ParsedAssets.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace data {

ENGINE_TYPE(CommonDataManager);

namespace {

constexpr int kFirstMapIndex = 1;

template <class T>
std::optional<T> CloneShared(std::string_view path) {
    // The parsed asset is shared and read-only, so the manager works on a copy of its own that it
    // can change.
    const auto asset = ParsedAssets::FromResources<T>(path);
    if (!asset) {
        engine::Log::Error("CommonDataManager: missing {}", path);
        return std::nullopt;
    }
    std::optional<T> copy;
    copy.emplace().Clone(*asset);
    return copy;
}

// Arrays of a record saved by a build with fewer maps gain zeros.
bool PadToMapCount(std::vector<int>& values) {
    if (values.size() >= CommonDataManager::TOTAL_MAP_COUNT) return false;
    values.resize(CommonDataManager::TOTAL_MAP_COUNT, 0);
    return true;
}

}  // namespace

void CommonDataManager::Awake() {
    // A later manager does not replace the first, but it still subscribes and loads its own data.
    if (!Instance) Instance = this;
    engine::Scenes::OnLoaded.Add(this, &CommonDataManager::OnSceneLoaded);
    ResetTheDataManager();
}

void CommonDataManager::OnDestroy() {
    // Matches the subscription in Awake; without it the event would still hold a destroyed
    // component.
    engine::Scenes::OnLoaded.Remove(this, &CommonDataManager::OnSceneLoaded);
}

void CommonDataManager::SetDataManager(int newMapID) {
    dataManager = std::make_shared<data::DataManager>(newMapID);
    mapID = newMapID;
}

void CommonDataManager::ResetTheDataManager() {
    if (!LoadSharedTables()) return;
    LoadRecords();
    // StartMapID reads the progress record, so this must follow LoadRecords. The member mapID is
    // not written here.
    dataManager = std::make_shared<data::DataManager>(StartMapID());
}

bool CommonDataManager::LoadSharedTables() {
    experienceInfo = CloneShared<data::ExperienceInfo>("Data/Common/ExperienceInfo");
    prizeList = CloneShared<meta::PrizeList>("Data/Common/PrizeList");
    possibleRewardList = CloneShared<meta::PrizeList>("Data/Common/PossibleRewardsList");
    // Checked only after all three loads, so that one run logs each missing table.
    if (!experienceInfo || !prizeList || !possibleRewardList) return false;
    prizeList->CalculateTotalProbability();
    possibleRewardList->CalculateTotalProbability();
    return true;
}

void CommonDataManager::LoadRecords() {
    commonProgressInfo = SaveManager::GetProgressInfo();
    profileInfo = SaveManager::GetProfileInfo();
    if (!profileInfo) {
        profileInfo.emplace();
        SaveManager::SaveProfileInfo(profileInfo);
    }
    if (!commonProgressInfo) {
        commonProgressInfo = ProgressInfo(TOTAL_MAP_COUNT);
        SaveManager::SaveProgressInfo(commonProgressInfo);
    }
    // Both results are taken before the test: calling the second inside the || would skip it
    // whenever the first had padded.
    const bool paddedLevels = PadToMapCount(commonProgressInfo->CompletedLevelCounts);
    const bool paddedStars = PadToMapCount(commonProgressInfo->TotalStarCounts);
    if (paddedLevels || paddedStars) SaveManager::SaveProgressInfo(commonProgressInfo);
}

// The map furthest along the world map among those with completed levels; the first map else.
int CommonDataManager::StartMapID() const {
    const MapRequirementsInfo* maps = MapRequirementsInfo::Instance();
    if (!maps) return kFirstMapIndex;
    // Compares positions on the world map, not map ids. With levels completed on map 1 at position
    // 1 and map 4 at position 2, the result is position 2, hence id 4.
    int index = kFirstMapIndex;
    for (int map = 1; map <= TOTAL_MAP_COUNT; ++map)
        if (GetCompletedLevelCount(map) > 0) index = std::max(index, maps->GetMapIndexByMapID(map));
    return maps->GetMapIDByMapIndex(index);
}

int CommonDataManager::GetExperienceValue(int experienceLevel) const {
    // The level is the index itself: level 45 reads entry 30, and a negative level is logged and
    // gives 0.
    const int index = std::min(experienceLevel, kHighestExperienceLevelLookedUp);
    if (!experienceInfo || index < 0 || index >= static_cast<int>(experienceInfo->LevelExperienceInfo.size())) {
        engine::Log::Error("CommonDataManager: the experience table has no entry {}", index);
        return 0;
    }
    return experienceInfo->LevelExperienceInfo[static_cast<size_t>(index)];
}

int CommonDataManager::GetCompletedLevelCount(int forMapID) const {
    if (!commonProgressInfo || forMapID < 1) return 0;
    const auto& counts = commonProgressInfo->CompletedLevelCounts;
    if (forMapID > static_cast<int>(counts.size())) return 0;
    // Map ids start at 1 and the array at 0, so map 1 is entry 0.
    return counts[static_cast<size_t>(forMapID - 1)];
}

// The install date is reported once a run, at the first main menu.
void CommonDataManager::OnSceneLoaded(engine::Scene& scene) {
    if (!doesInstallTimeLogged && commonProgressInfo && scene.Name().find("MainMenu") != std::string::npos) {
        const engine::Date& installed = commonProgressInfo->appStartDate;
        Quorvex::Analytics::AnalyticsBroadcaster::SetUserProperties(
            "Install_Time", fmt::format("{:04}{:02}{:02}", installed.Year(), installed.Month(), installed.Day()),
            nullptr, nullptr);
        // Set only after the report, so a main menu loaded without a progress record leaves the
        // report to a later one.
        doesInstallTimeLogged = true;
    }
    // Runs after every scene load, not only the main menu.
    if (possibleRewardList) possibleRewardList->CalculateTotalProbability();
}

}  // namespace data
