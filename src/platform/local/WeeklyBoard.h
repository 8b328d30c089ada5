#pragma once
// The upkeep of the weekly leaderboard that the hosted backend does by itself: the statistics of
// the week's scores and the board's restart when the week ends.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Date.h"

namespace local {

class CloudBackend;

// The week ends on Sunday at 23:59 local time, as the game's countdown shows. The end of the
// running week is kept in the tree beside the scores, where no player may read or write it; the
// first operation on the board after that moment removes the scores and starts a new week.
// The statistics are counted afresh whenever they are read, so they always match the scores.
class WeeklyBoard {
public:
    static constexpr std::string_view kPath = "leaderboards/leaderboard_weekly";
    static constexpr std::string_view kScores = "leaderboards/leaderboard_weekly/scores";
    static constexpr std::string_view kStats = "leaderboards/leaderboard_weekly/stats";
    static constexpr std::string_view kWeekEnd = "leaderboards/leaderboard_weekly/weekEnd";
    static constexpr std::string_view kScoreChild = "earnCoin";
    // How many cut values the statistics give at most.
    static constexpr int kPercentiles = 100;

    explicit WeeklyBoard(CloudBackend& backend) : backend_(backend) {}

    // Whether an operation on the path touches the board.
    static bool Concerns(std::string_view path);
    // Runs before an operation on the path, at the moment `now` (local time).
    void Keep(std::string_view path, engine::Date now);

    // {"count": N, "percentiles": [...]} of the scores in ascending order: the score found after
    // each N / L places, the last being the lowest score, so that a score below cut i ranks among
    // the first (i + 1) × N / L.
    static std::string StatsOf(const std::vector<double>& ascending);
    // The end of the week that holds the local moment: the coming Sunday at 23:59, or the next
    // one from that minute on.
    static engine::Date WeekEnd(engine::Date now);

private:
    void Restart(engine::Date now);

    CloudBackend& backend_;
};

}  // namespace local
