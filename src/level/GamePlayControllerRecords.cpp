// The records a play leaves when its level-end screen opens: stars, play counts, map totals,
// streaks and the analytics of the level's end.

#include <fmt/format.h>

#include "GamePlayController.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "meta/missions/MissionUpdateHelper.h"
#include "meta/rewards/RewardPopup.h"
#include "shell/menus/MenuSystem.h"

namespace level {

namespace {

using Quorvex::Analytics::AnalyticsBroadcaster;

// Also fixes the size of the star histogram: one slot for each value from 0 to 3.
constexpr int kHighestStars = 3;
constexpr int kLastNumberedCompletionLevel = 30;
// A streak shorter than this opens no reward popup.
constexpr int kWinsForAReward = 4;

// Grows a per-level or per-map list so that an index of it can be written.
void Fit(std::vector<int>& list, size_t index) {
    // A list of 3 entries asked for index 5 grows to 6, and the new slots hold 0. A list that is
    // long enough is left alone, so stored values are never cut off.
    if (list.size() <= index) list.resize(index + 1, 0);
}

// One of the two counters is back at 0 after each call, since a win ends a run of failures and a
// failure ends a run of wins.
void CountStreak(bool passed) {
    auto& variables = data::CommonVariables::Instance;
    if (!variables) return;
    if (passed) {
        ++variables->ConsecutiveWinCount;
        variables->ConsecutiveFailCount = 0;
    } else {
        ++variables->ConsecutiveFailCount;
        variables->ConsecutiveWinCount = 0;
    }
}

// Counts the map's completed levels, stars and star histogram afresh from the level stars.
void RecountMap(const std::vector<int>& levelStars, data::MapInfo& map) {
    // Starting from zero makes a repeated recount give the same result. Level stars {3, 1, 0, 2}
    // give 3 completed levels, 6 stars in total and one level in each histogram slot.
    map.CompletedLevelCount = 0;
    map.TotalStarCount = 0;
    map.StarCountForLevels.assign(kHighestStars + 1, 0);
    for (size_t i = 0; i < levelStars.size(); ++i) {
        const int stars = levelStars[i];
        // The value is used as an index into the histogram, so one outside 0 to 3 is logged and
        // left out of all three figures.
        if (stars < 0 || stars > kHighestStars) {
            engine::Log::Info(
                "GamePlayController: There is a nonacceptable value in LevelUnlockInfo - LevelStars element{}", i);
            continue;
        }
        ++map.StarCountForLevels[stars];
        // A level without a star has its place in the histogram but does not count as completed.
        if (stars < 1) continue;
        ++map.CompletedLevelCount;
        map.TotalStarCount += stars;
    }
}

}  // namespace

// Works in a fixed order: count the play, log it, raise the stars after a pass, then save and tell
// the missions. The level index is zero-based, while the event names built from level + 1 are
// one-based.
void GamePlayController::UpgradeMapInfoOnEndOfTheGame() {
    auto& common = data::CommonDataManager::Instance;
    // A negative level would be an invalid index into the per-level lists below.
    if (!common || !common->dataManager || lastPlayedLevelID < 0) return;
    auto& data = *common->dataManager;
    // A map without records gets blank ones here, so the references taken next have something to
    // refer to.
    if (!data.levelUnlockInfo) data.levelUnlockInfo.emplace();
    if (!data.mapInfo) data.mapInfo.emplace();
    auto& unlock = *data.levelUnlockInfo;
    auto& map = *data.mapInfo;
    const int mapID = common->mapID;
    const int level = lastPlayedLevelID;
    const bool passed = isLevelPassed;
    // Both lists may be shorter than this level's index, and they are read and written by index
    // from here on.
    Fit(unlock.LevelStars, level);
    Fit(unlock.PlayCountForStar, level);
    // This is a copy from before the play is credited. The event names and the pass branch below
    // rely on the old value after the stored one has been raised.
    const int stars = unlock.LevelStars[level];

    // The tier is the zero-based star round that was played. With 1 star held, tier is 1 and the
    // name ends in "-2". With 3 stars held there is no further round, so tier stays at 2 and the
    // name ends in "-3", and the play is not added to the count for the next star.
    int tier = stars;
    if (stars >= kHighestStars)
        tier = stars - 1;
    else
        ++unlock.PlayCountForStar[level];
    CountStreak(passed);
    // Customers and money are added after a failed play too.
    map.TotalServedCustomers += gamePlayData.customersServed;
    map.EarnedMoney += gamePlayData.totalEarnings;

    // Map 1, level index 4 and tier 1 give "Map01_Level05-2".
    const std::string levelName = fmt::format("Map{:02}_Level{:02}-{}", mapID, level + 1, tier + 1);
    // With 12 customers in the level and 9 served, Failed_Customers is 3.
    Quorvex::Analytics::NumericParams figures = {
        {"Successful_Customers", gamePlayData.customersServed},
        {"Failed_Customers", totalCustomers - gamePlayData.customersServed},
        {"Time_Left", totalMapTime - gamePlayData.gameTime},
    };
    Quorvex::Analytics::TextParams outcome = {{"Is_Passed", passed ? "True" : "False"}};
    AnalyticsBroadcaster::LogCustomEvent("Level_End", levelName, static_cast<float>(gamePlayData.totalEarnings),
                                         &figures, &outcome);
    const auto* requirements = data::MapRequirementsInfo::Instance();
    if (requirements && requirements->GetMapIndexByMapID(mapID) <= 1) {
        // Level indexes 0 to 29 give Completion_Level_1 to Completion_Level_30, and every later
        // level shares Completion_Level_Max.
        const std::string event = level < kLastNumberedCompletionLevel ? fmt::format("Completion_Level_{}", level + 1)
                                                                       : std::string("Completion_Level_Max");
        AnalyticsBroadcaster::LogCustomEvent(event, fmt::format("Map{:02}_Level{:02}", mapID, level + 1),
                                             static_cast<float>(gamePlayData.totalEarnings));
    }
    if (!common->commonProgressInfo) common->commonProgressInfo.emplace();
    auto& progress = *common->commonProgressInfo;
    ++progress.PlayCountForExp;

    // A pass adds exactly one star. A level that already has all three changes neither its stars
    // nor the star totals.
    if (passed && stars < kHighestStars) {
        unlock.LevelStars[level] = stars + 1;
        // The recount reads the list of stars, so it has to follow the store above.
        RecountMap(unlock.LevelStars, map);
        // Map IDs start at 1 here and the lists at 0, so map 3 uses index 2.
        Fit(progress.CompletedLevelCounts, mapID - 1);
        Fit(progress.TotalStarCounts, mapID - 1);
        progress.CompletedLevelCounts[mapID - 1] = map.CompletedLevelCount;
        progress.TotalStarCounts[mapID - 1] = map.TotalStarCount;
        Quorvex::Analytics::NumericParams totals = {
            {fmt::format("Map{:02}_Completed_Levels", mapID), map.CompletedLevelCount},
            {fmt::format("Map{:02}_Earned_Money", mapID), map.EarnedMoney},
            {fmt::format("Map{:02}_Total_Stars", mapID), map.TotalStarCount},
            {fmt::format("Map{:02}_Served_Customers", mapID), map.TotalServedCustomers},
        };
        AnalyticsBroadcaster::SetUserProperties(totals);
        // The count already includes this play: two failures and then a pass report 3. It must be
        // sent before the reset below, which starts the count for the next star.
        PlayedLevelCountAnalytics(tier + 1, level, unlock.PlayCountForStar[level]);
        AnalyticsBroadcaster::SetUserProperties(fmt::format("Map{:02}_Level{:02}-{}_Passed", mapID, level, tier + 1),
                                                std::string_view("true"), nullptr, nullptr);
        unlock.PlayCountForStar[level] = 0;
    }

    const std::string mapName = fmt::format("Map{:02}", mapID);
    // Saving waits until the stars, totals and play count have their final values. It also runs
    // after a failed play, which has changed the map totals and the experience play count.
    data::SaveManager::SaveProgressInfo(common->commonProgressInfo);
    data::SaveManager::SaveProfileInfo(common->profileInfo);
    data::SaveManager::SaveMapInfo(mapName, data::SaveManager::kMapInfoVersion, data.mapInfo);
    data::SaveManager::SaveLevelUnlockInfo(mapName, data.levelUnlockInfo);
    ReportToMissions(passed);
}

// Passes on the figures of this one play, not the map totals.
void GamePlayController::ReportToMissions(bool passed) const {
    meta::MissionUpdateHelper::UpdateMissions({
        {"serve_customer", gamePlayData.customersServed},
        {"serve_happy_customer", gamePlayData.happyCustomers},
        {"earn_coins", gamePlayData.totalEarnings},
        {"earn_tips", gamePlayData.tipEarnings},
        {"score_combos", gamePlayData.totalCombo},
    });
    meta::MissionUpdateHelper::UpdateLevelCompletion(passed, gamePlayData.IsAnyBoostEnabled());
}

// Expects a one-based star round but a zero-based level: round 2, level index 4 and 3 plays on map
// 1 log "Map01_Level05-2" with the value 3.
void GamePlayController::PlayedLevelCountAnalytics(int subLevelId, int levelId, int playCount) {
    const int mapID = data::CommonDataManager::Instance ? data::CommonDataManager::Instance->mapID : 0;
    AnalyticsBroadcaster::LogCustomEvent("Level_Replay",
                                         fmt::format("Map{:02}_Level{:02}-{}", mapID, levelId + 1, subLevelId),
                                         static_cast<float>(playCount));
}

// Relies on the streak that CountStreak keeps.
void GamePlayController::GiveRewardForConsecutiveWins() {
    const auto& variables = data::CommonVariables::Instance;
    auto& common = data::CommonDataManager::Instance;
    if (!variables || variables->ConsecutiveWinCount < kWinsForAReward || !common || !common->possibleRewardList)
        return;
    auto* screen = menuSystem ? menuSystem->GetScreen(meta::RewardPopup::kScreenName) : nullptr;
    auto* popup = screen ? screen->GetObject().Get<meta::RewardPopup>() : nullptr;
    // The reward is drawn only once the popup is known to exist, so none is drawn, given or logged
    // without a screen to show it.
    if (!popup) return;
    const data::CurrencyReward reward = common->possibleRewardList->SelectRandomReward();
    menuSystem->ShowScreen(screen, shell::MenuSystem::kDefaultFade, nullptr);
    popup->GiveReward(reward);
    AnalyticsBroadcaster::LogEarnVirtualCurrency("RewardPopUp", "Consecutive_Wins", data::EnumName(reward.type),
                                                 static_cast<float>(reward.amount));
}

}  // namespace level
