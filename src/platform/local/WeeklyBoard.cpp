/*
 * Keeps the weekly board's end time, scores and statistics in step in the backend's tree. Keep
 * first sets a missing week end or restarts a finished week, and only then recounts the
 * statistics, so they reflect the scores left after a restart.
 */
#include "WeeklyBoard.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "CloudBackend.h"
#include "engine/core/Log.h"

namespace local {

namespace {

constexpr int kDaysOfWeek = 7;
constexpr int kEndHour = 23;
constexpr int kEndMinute = 59;

// Matches whole path segments: "a/stats" covers "a/stats/count" but not "a/stats2".
bool StartsWith(std::string_view path, std::string_view prefix) {
    return path == prefix || (path.size() > prefix.size() && path.starts_with(prefix) && path[prefix.size()] == '/');
}

// The week's end is kept as whole seconds from year 1, local time: exact in a JSON number.
double SecondsOf(engine::Date date) {
    // NOLINTNEXTLINE(bugprone-integer-division): whole seconds, the fraction dropped on purpose
    return static_cast<double>(date.Ticks() / engine::Date::kTicksPerSecond);
}

}  // namespace

bool WeeklyBoard::Concerns(std::string_view path) {
    return StartsWith(path, kPath);
}

engine::Date WeeklyBoard::WeekEnd(engine::Date now) {
    const engine::Date today = now.Midnight();
    // Sunday is day 0: a Wednesday (3) adds 4 days, and the outer remainder makes a Sunday add 0
    // instead of 7.
    const engine::Date end =
        today.AddDays((kDaysOfWeek - today.DayOfWeek()) % kDaysOfWeek).AddHours(kEndHour).AddMinutes(kEndMinute);
    return now < end ? end : end.AddDays(kDaysOfWeek);
}

std::string WeeklyBoard::StatsOf(const std::vector<double>& ascending) {
    const int count = static_cast<int>(ascending.size());
    const int cuts = std::min(count, kPercentiles);
    nlohmann::json percentiles = nlohmann::json::array();
    if (cuts > 0) {
        const int band = count / cuts;
        // Scores 10, 20, 30 give 3 cuts and a band of 1, so places 1, 2 and 3 are asked for. The
        // last is held to index 2, and the result is 20, 30, 30.
        for (int i = 1; i <= cuts; ++i)
            percentiles.push_back(static_cast<int>(std::lround(ascending[std::min(i * band, count - 1)])));
    }
    return nlohmann::json{{"count", count}, {"percentiles", percentiles}}.dump();
}

void WeeklyBoard::Keep(std::string_view path, engine::Date now) {
    const auto stored = backend_.GetNode(kWeekEnd);
    if (!stored) return;
    // A missing node becomes JSON null and unreadable text a discarded value; neither is a number,
    // so both get a fresh week end.
    const auto end = *stored ? nlohmann::json::parse(**stored, nullptr, false) : nlohmann::json();
    if (!end.is_number()) {
        backend_.SetNode(kWeekEnd, nlohmann::json(SecondsOf(WeekEnd(now))).dump());
    } else if (SecondsOf(now) >= end.get<double>()) {
        Restart(now);
    }
    // NOLINTNEXTLINE(readability-suspicious-call-argument): a write above the stats changes them too
    if (!StartsWith(path, kStats) && !StartsWith(kStats, path)) return;
    if (auto scores = backend_.Numbers(kScores, kScoreChild)) backend_.SetNode(kStats, StatsOf(*scores));
}

void WeeklyBoard::Restart(engine::Date now) {
    engine::Log::Info("WeeklyBoard: the week has ended; the board starts again");
    backend_.RemoveNode(kScores);
    backend_.RemoveNode(kStats);
    backend_.SetNode(kWeekEnd, nlohmann::json(SecondsOf(WeekEnd(now))).dump());
}

}  // namespace local
