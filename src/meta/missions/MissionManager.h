#pragma once
// The three daily mission slots: drawn from the design's groups, moved by reports from play,
// claimed for their rewards and refilled a day after a claim.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/records/MissionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace meta {

// The main menu's mission service. Slot k draws from the group "DailyMissions_Group_{k+1}"; the
// saved list keeps only ids and progress, the design fields come from the groups at every start,
// so a retuned group reaches missions already drawn. Every change is saved at once.
class MissionManager : public engine::Component {
public:
    static constexpr int kSlotCount = 3;
    // Minutes a claimed slot waits for its next mission.
    static constexpr int MissionTime = 1440;
    static constexpr const char* kGroupPath = "Data/Common/DailyMissions_Group_{}";

    using OnAccomplish = engine::Event<const std::vector<data::Achievement>&>;
    using OnClaim = engine::Event<const data::Achievement&>;
    using OnLoad = engine::Event<>;

    static void Describe(engine::Fields<MissionManager>&) {}
    static MissionManager* Instance() { return instance.Get(); }

    // Moves every mission in progress whose key the report holds; returns those it finished.
    std::vector<data::Achievement> UpdateMissions(const std::map<std::string, int>& status);
    // Marks the mission claimed and returns its rewards for its day; the caller grants them.
    std::vector<data::CurrencyReward> ClaimReward(const std::string& achievementID);
    // Draws new missions into empty slots whose wait is over.
    void CheckAndFillMissionList();
    void RefreshTheMission(int index);
    // Empties a slot after a claim: it waits MissionTime minutes from now.
    void StartWaiting(int index);
    // A waiting slot whose countdown ended on the missions screen.
    void EndWaiting(int index);
    void SaveMissions() const;
    int GetActiveMissionCount() const;
    void CalculateDayIndex();
    void ChangeDayIndex(int index);
    void RegisterOnLoadListener(std::function<void()> listener);
    void EraseMissions();

    data::MissionList& Missions() { return defaultMissionList; }
    const data::MissionList& Missions() const { return defaultMissionList; }
    int DayIndex() const { return dayIndex; }
    // True once the wait of a slot emptied at `achievementTime` is over.
    static bool WaitIsOver(int64_t achievementTime);

    OnAccomplish OnAccomplishNotifier;
    OnClaim OnClaimNotifier;
    OnLoad OnLoadNotifier;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadGroups();
    void LoadSavedList();

    static inline engine::Ref<MissionManager> instance;

    data::MissionList defaultMissionList;
    std::array<data::MissionList, kSlotCount> randomMissionLists;
    bool HasLoadedBefore = false;
    int dayIndex = 0;
};

}  // namespace meta
