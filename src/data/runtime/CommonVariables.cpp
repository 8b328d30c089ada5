/*
 * Times the player's visits and reports each one as an analytics event whose name carries the
 * length bucket. The start and left times live in the save, so Start can report the visit that the
 * previous run left behind. Pause and focus notices both pass through Leave and Return, where
 * isPaused merges them into one departure and one return.
 */
#include "CommonVariables.h"

#include <fmt/format.h>

#include <chrono>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"

namespace data {

using engine::Clock;
using engine::Date;

namespace {

constexpr int64_t kFineBucketEnd = 60;
constexpr int64_t kFineBucketWidth = 15;
constexpr int64_t kMediumBucketEnd = 120;
constexpr int64_t kMediumBucketWidth = 30;
constexpr int64_t kMinuteBucketEnd = 360;
constexpr int64_t kMinuteBucketWidth = 60;
constexpr int64_t kLongVisitStart = 600;
// Constant, because the length is told by the event's name.
constexpr float kVisitReportValue = 1.0f;

// Each limit is a multiple of the widths on both sides of it, so no bucket straddles a limit.
int64_t BucketWidth(int64_t seconds) {
    if (seconds < kFineBucketEnd) return kFineBucketWidth;
    if (seconds < kMediumBucketEnd) return kMediumBucketWidth;
    return kMinuteBucketWidth;
}

}  // namespace

ENGINE_TYPE(CommonVariables);

void CommonVariables::Awake() {
    // A second instance still subscribes below, but IsLive makes its Leave and Return do nothing.
    if (!Instance) Instance = this;
    InitiatedPurchaseFrom = kNowhere;
    pausedNotice_ = engine::App::Paused.Add(this, &CommonVariables::OnPaused);
    focusedNotice_ = engine::App::Focused.Add(this, &CommonVariables::OnFocused);
}

void CommonVariables::Start() {
    if (!IsLive()) return;
    // Must come before the new start is stored, since it measures from the old one.
    CustomerLeftTheAppAnalytics(Date::FromBinary(SaveManager::GetAppTimeLeft()));
    SaveManager::SetAppTimeStart(Clock::Now().ToBinary());
}

void CommonVariables::OnDestroy() {
    engine::App::Paused.Remove(pausedNotice_);
    engine::App::Focused.Remove(focusedNotice_);
    if (IsLive()) Instance.Reset();
}

void CommonVariables::ResetCommonVariables() {
    IsFirstOpen = false;
    IsFirstLogin = false;
    ConsecutiveWinCount = 0;
    ConsecutiveFailCount = 0;
}

// Acts on every call, without the checks for the live instance and for a repeated state that Leave
// and Return make.
void CommonVariables::PauseConditionChanged(bool paused) {
    isPaused = paused;
    if (paused) {
        LeaveApplication();
    } else {
        ResumeApplication();
    }
}

void CommonVariables::OnPaused(bool paused) {
    if (paused) {
        Leave();
    } else {
        Return();
    }
}

void CommonVariables::OnFocused(bool focused) {
    if (focused) {
        Return();
    } else {
        Leave();
    }
}

// A pause and a loss of focus often come together; each leave and return counts once.
void CommonVariables::Leave() {
    if (!IsLive() || isPaused) return;
    isPaused = true;
    LeaveApplication();
}

void CommonVariables::Return() {
    if (!IsLive() || !isPaused) return;
    isPaused = false;
    ResumeApplication();
}

void CommonVariables::LeaveApplication() {
    SaveManager::SetAppTimeLeft(Clock::Now().ToBinary());
}

void CommonVariables::ResumeApplication() {
    const Date leftTime = Date::FromBinary(SaveManager::GetAppTimeLeft());
    const double away = std::chrono::duration<double>(Clock::Now() - leftTime).count();
    // The stored start stays, so 30 seconds away continues the visit and 31 ends it. A clock set
    // back gives a negative span, which also continues it.
    if (away <= kVisitGraceSeconds) return;
    CustomerLeftTheAppAnalytics(leftTime);
    SaveManager::SetAppTimeStart(Clock::Now().ToBinary());
}

void CommonVariables::CustomerLeftTheAppAnalytics(Date leftTime) {
    // A wiped save has no start; measuring from year 1 would report a visit of centuries.
    const int64_t start = SaveManager::GetAppTimeSinceStart();
    if (start == 0) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(leftTime - Date::FromBinary(start)).count();
    const auto eventName = VisitEventName(seconds);
    if (!eventName) return;
    // With no CommonDataManager the report carries "Map00".
    const int mapID = CommonDataManager::Instance ? CommonDataManager::Instance->mapID : 0;
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent(*eventName, MapId::Text(mapID), kVisitReportValue);
}

// Long visits are named first, so the division sees 1 to 359 seconds: 47 / 15 is 3 and gives
// "Quit45_60sn", 75 / 30 is 2 and gives "Quit60_90sn", 200 / 60 is 3 and gives "Quit180_240sn". A
// negative span gets no name.
std::optional<std::string> CommonVariables::VisitEventName(int64_t seconds) {
    if (seconds < 1) return std::nullopt;
    if (seconds >= kLongVisitStart) return "Quit600_Infsn";
    if (seconds >= kMinuteBucketEnd) return "Quit360_600sn";
    const int64_t width = BucketWidth(seconds);
    const int64_t bucket = seconds / width;
    return fmt::format("Quit{}_{}sn", bucket * width, (bucket + 1) * width);
}

}  // namespace data
