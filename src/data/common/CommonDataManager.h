#pragma once
// The run-time home of the data that is not tied to one screen: the current map's data, the
// experience table, the shared prize lists and the player's progress and profile records.

#include <memory>
#include <optional>

#include "data/maps/DataManager.h"
#include "data/records/ProfileInfo.h"
#include "data/records/ProgressInfo.h"
#include "data/save/MapId.h"
#include "data/tables/ExperienceInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "meta/rewards/PrizeList.h"

namespace engine {
class Scene;
}

namespace data {

// The first live manager serves everyone; it loads everything when it wakes.
class CommonDataManager : public engine::Component {
public:
    static constexpr int TOTAL_MAP_COUNT = MapId::kTotalMapCount;
    static constexpr int kHighestExperienceLevelLookedUp = 30;
    static inline engine::Ref<CommonDataManager> Instance;

    std::optional<data::ExperienceInfo> experienceInfo;
    std::optional<meta::PrizeList> prizeList;
    std::shared_ptr<data::DataManager> dataManager;
    // 0 until a map is chosen.
    int mapID = 0;
    std::optional<meta::PrizeList> possibleRewardList;
    std::optional<ProgressInfo> commonProgressInfo;
    std::optional<ProfileInfo> profileInfo;
    bool doesInstallTimeLogged = false;

    const std::optional<data::ExperienceInfo>& ExperienceInfo() const { return experienceInfo; }
    const std::optional<meta::PrizeList>& PrizeList() const { return prizeList; }
    int MapID() const { return mapID; }
    const std::shared_ptr<data::DataManager>& DataManager() const { return dataManager; }
    const std::optional<meta::PrizeList>& PossibleRewardList() const { return possibleRewardList; }
    std::optional<ProfileInfo>& CommonProfileInfo() { return profileInfo; }
    std::optional<ProgressInfo>& CommonProgressInfo() { return commonProgressInfo; }

    // The current map's data and id, from the live service: none and 0 without one.
    static data::DataManager* CurrentMap() { return Instance ? Instance->dataManager.get() : nullptr; }
    static int CurrentMapID() { return Instance ? Instance->mapID : 0; }

    // The player picked a map, or a level of it: its data becomes the current map's.
    void SetDataManager(int mapID);
    // Reloads the tables and records, as after the save was wiped or replaced.
    void ResetTheDataManager();
    // The experience needed at the level; levels above 30 share the entry of 30.
    int GetExperienceValue(int experienceLevel) const;
    // Completed levels of a map from the progress record; 0 for an unknown map.
    int GetCompletedLevelCount(int mapID) const;

    static void Describe(engine::Fields<CommonDataManager>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    bool LoadSharedTables();
    void LoadRecords();
    int StartMapID() const;
};

}  // namespace data
