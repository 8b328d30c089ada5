/*
 * Keeps the daily mission slots in memory and in the save, and tells listeners of loads, finished
 * missions and claims. Awake works in a fixed order: the day index and the groups must be ready
 * before saved slots are merged and empty ones drawn, and the load event comes last. From then on
 * a slot goes from in progress to accomplished through UpdateMissions, to claimed through
 * ClaimReward and to empty through StartWaiting. It gets a new mission once WaitIsOver allows it
 * or RefreshTheMission is called.
 */
#include "MissionManager.h"

#include <chrono>

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/bundles/ParsedAssets.h"
#include "data/save/SaveManager.h"
#include "data/time/InternetTimeValidator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace meta {

ENGINE_TYPE(MissionManager);

namespace {

using data::Achievement;
using data::SaveManager;

constexpr float kReachedValue = 1;

engine::Date Now() {
    return data::InternetTimeValidator::GetTheTime().value_or(engine::Clock::Now());
}

}  // namespace

void MissionManager::Awake() {
    instance = this;
    CalculateDayIndex();
    LoadGroups();
    LoadSavedList();
    CheckAndFillMissionList();
    // Added before the raise, so this very load sets the flag that RegisterOnLoadListener tests.
    OnLoadNotifier.Add([this] { HasLoadedBefore = true; }, LifeFlag());
    OnLoadNotifier.Raise();
}

void MissionManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void MissionManager::LoadGroups() {
    for (int group = 0; group < kSlotCount; ++group) {
        const auto asset =
            data::ParsedAssets::FromResources<data::MissionList>(fmt::format(fmt::runtime(kGroupPath), group + 1));
        if (!asset) {
            // The group's list stays as it was; where it is empty, RefreshTheMission finds no pool
            // and leaves the slot alone.
            engine::Log::Error("MissionManager: missing mission group {}", group + 1);
            continue;
        }
        randomMissionLists[static_cast<size_t>(group)] = *asset;
    }
}

// A damaged or foreign save may hold more slots than there are groups: the surplus goes; a short
// one gains empty slots.
void MissionManager::LoadSavedList() {
    auto saved = SaveManager::GetTheObject<data::MissionList>(SaveManager::kDailyMissionList);
    defaultMissionList = saved.value_or(data::MissionList());
    auto& slots = defaultMissionList.achievements;
    slots.resize(kSlotCount, Achievement(Achievement::kEmptyID));
    if (!saved) return;
    // Slot k looks its id up in group k alone, the same group RefreshTheMission draws from.
    for (size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot].Merge(randomMissionLists[slot].GetAchievementByID(slots[slot].id));
}

// The wait must be exceeded: at exactly 1440 minutes this is still false, which is why the row's
// countdown lets one more frame pass.
bool MissionManager::WaitIsOver(int64_t achievementTime) {
    const engine::DateSpan waited = Now() - engine::Date::FromBinary(achievementTime);
    return waited > std::chrono::minutes(MissionTime);
}

void MissionManager::CheckAndFillMissionList() {
    if (GetActiveMissionCount() >= kSlotCount) return;
    auto& slots = defaultMissionList.achievements;
    for (size_t slot = 0; slot < slots.size(); ++slot)
        if (slots[slot].IsEmpty() && WaitIsOver(slots[slot].achievementTime)) RefreshTheMission(static_cast<int>(slot));
    SaveMissions();
}

void MissionManager::RefreshTheMission(int index) {
    if (index < 0 || index >= kSlotCount) return;
    const auto& pool = randomMissionLists[static_cast<size_t>(index)].achievements;
    if (pool.empty()) return;
    Achievement drawn = pool[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(pool.size())))];
    // Stamped on the copy, so the group's own entry stays unchanged and the mission keeps the day
    // it was drawn on.
    drawn.dayIndex = dayIndex;
    defaultMissionList.achievements[static_cast<size_t>(index)].Clone(drawn);
    SaveMissions();
}

void MissionManager::StartWaiting(int index) {
    if (index < 0 || index >= kSlotCount) return;
    Achievement waiting(Achievement::kEmptyID);
    // CLAIMED on an empty slot marks the wait; the row shows its timer button for this status.
    waiting.status = Achievement::Status::CLAIMED;
    waiting.achievementTime = Now().ToBinary();
    defaultMissionList.achievements[static_cast<size_t>(index)] = waiting;
    SaveMissions();
}

void MissionManager::EndWaiting(int index) {
    if (index < 0 || index >= kSlotCount) return;
    defaultMissionList.achievements[static_cast<size_t>(index)].status = Achievement::Status::UNACCOMPLISHED;
    CheckAndFillMissionList();
}

std::vector<Achievement> MissionManager::UpdateMissions(const std::map<std::string, int>& status) {
    std::vector<Achievement> accomplished;
    for (auto& mission : defaultMissionList.achievements) {
        // Finished missions are skipped, so a later report cannot accomplish them a second time.
        if (mission.key.empty() || mission.status != Achievement::Status::UNACCOMPLISHED) continue;
        mission.UpdateStatus(status);
        if (!mission.IsAchieved()) continue;
        mission.status = Achievement::Status::ACCOMPLISHED;
        accomplished.push_back(mission);
        Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("Mission_Reached", mission.id, kReachedValue);
        OnAccomplishNotifier.Raise(accomplished);
    }
    return accomplished;
}

std::vector<data::CurrencyReward> MissionManager::ClaimReward(const std::string& achievementID) {
    for (auto& mission : defaultMissionList.achievements) {
        if (mission.id != achievementID || mission.status != Achievement::Status::ACCOMPLISHED) continue;
        mission.status = Achievement::Status::CLAIMED;
        // The status is set and the copy taken before listeners run, so the badge no longer counts
        // this mission, and a listener that changes the slot leaves the returned rewards as they
        // are.
        const Achievement claimed = mission;
        OnClaimNotifier.Raise(claimed);
        SaveMissions();
        return claimed.GetRewards();
    }
    return {};
}

void MissionManager::SaveMissions() const {
    SaveManager::SaveTheObject(SaveManager::kDailyMissionList, defaultMissionList);
}

int MissionManager::GetActiveMissionCount() const {
    int active = 0;
    for (const auto& mission : defaultMissionList.achievements)
        if (!mission.IsEmpty()) ++active;
    return active;
}

void MissionManager::CalculateDayIndex() {
    const engine::Date saved = SaveManager::GetDateTime(SaveManager::kDailyMissionListDate);
    dayIndex = SaveManager::GetDailyMissionDayIndex();
    // Midnights are compared, not hours: saved on Monday at 23:50, a start on Tuesday at 00:10
    // adds one, a start on Wednesday sets 0, and a second start on the same day keeps the index.
    const engine::Date today = Now().Midnight();
    const engine::Date next = saved.Midnight().AddDays(1);
    if (today == next)
        ChangeDayIndex(dayIndex + 1);
    else if (today > next)
        ChangeDayIndex(0);
}

void MissionManager::ChangeDayIndex(int index) {
    dayIndex = index;
    SaveManager::SetDailyMissionDayIndex(index);
    SaveManager::SetDateTime(SaveManager::kDailyMissionListDate, Now());
}

void MissionManager::RegisterOnLoadListener(std::function<void()> listener) {
    // A late listener is called at once and still added for further raises.
    if (HasLoadedBefore) listener();
    OnLoadNotifier.Add(std::move(listener), LifeFlag());
}

void MissionManager::EraseMissions() {
    SaveManager::DeleteKey(SaveManager::kDailyMissionList);
}

}  // namespace meta
