/*
 * Checks the rank estimated from the board's statistics, the end of the weekly countdown and the
 * name an entry carries. Statistics are a player count and a rising list of cuts that split the
 * board into equal bands; a rank is drawn at random inside the player's band. Coins are negative
 * here, so a lower number means a better place.
 */
#include "online/leaderboard/LeaderBoardControl.h"

#include <gtest/gtest.h>

#include <set>

#include "data/save/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

using engine::Date;
using online::LeaderBoardControl;
using online::LeaderboardStats;

namespace {

constexpr int kListed = 100;

struct RankCase {
    const char* what;
    int earnCoin;
    std::optional<LeaderboardStats> stats;
    int low;
    int high;  // included
};

// With 400 players and four cuts a band holds 100 places. At -500 the first cut above is -300, at
// index 2, so the rank lies in 200 to 299. In the board of 20000 a band holds 200 places, and
// -5050 is first below the cut -5000 at index 50, giving 10000 to 10199. Three players over four
// cuts make bands of zero places.
TEST(LeaderBoardControlTest, AnEstimatedRankFallsInItsBandAndNeverInsideTheListedTop) {
    const LeaderboardStats four{400, {-900, -600, -300, -100}};
    const LeaderboardStats hundred{20000, [] {
                                       std::vector<int> cuts;
                                       cuts.reserve(100);
                                       for (int i = 0; i < 100; ++i) cuts.push_back(-10000 + i * 100);
                                       return cuts;
                                   }()};
    const RankCase cases[] = {
        {"third band of four", -500, four, 200, 299},
        {"on a cut counts as below the next", -600, four, 200, 299},
        {"below the first cut: inside the top, so pushed out", -950, four, 110, 209},
        {"not below any cut: the last place exactly", -50, four, 400, 400},
        {"last place of a small board lies inside the top", -10, LeaderboardStats{80, {-30, -20}}, 110, 209},
        {"a band of nothing", -500, LeaderboardStats{3, {-900, -600, -300, -100}}, 110, 209},
        {"deep in a large board", -5050, hundred, 10000, 10199},
        {"no statistics", -500, std::nullopt, 110, 209},
        {"no cuts", -500, LeaderboardStats{500, {}}, 110, 209},
    };
    // A fixed seed makes a failing draw come up again on the next run.
    engine::Random random(7);
    for (const RankCase& c : cases) {
        for (int draw = 0; draw < 200; ++draw) {
            const int rank = LeaderBoardControl::RankOf(c.earnCoin, c.stats, random, kListed);
            ASSERT_GE(rank, c.low) << c.what;
            ASSERT_LE(rank, c.high) << c.what;
        }
    }
}

TEST(LeaderBoardControlTest, TheEstimateIsRandomWithinTheBand) {
    engine::Random random(11);
    const LeaderboardStats four{400, {-900, -600, -300, -100}};
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(LeaderBoardControl::RankOf(-500, four, random, kListed));
    // 200 draws from 100 places hit about 87 different ones on average, so 50 leaves a wide
    // margin.
    EXPECT_GT(seen.size(), 50u);
}

// 3 January 2027 is a Sunday: the Wednesday and the Saturday before it both end there, while the
// Sunday itself runs on to the 10th.
TEST(LeaderBoardControlTest, TheCountdownEndsOnTheComingSundayAndOnASundayAWeekOn) {
    EXPECT_EQ(LeaderBoardControl::WeekEnd(Date(2026, 12, 30, 10, 0)), Date(2027, 1, 3, 23, 59));
    EXPECT_EQ(LeaderBoardControl::WeekEnd(Date(2027, 1, 3, 10, 0)), Date(2027, 1, 10, 23, 59));
    EXPECT_EQ(LeaderBoardControl::WeekEnd(Date(2027, 1, 2, 23, 59)), Date(2027, 1, 3, 23, 59));
}

}  // namespace

namespace {

TEST(LeaderBoardControlTest, AnEntryCarriesTheSavedNameOrElsePlayer) {
    engine::Engine::Reset();
    engine::Preferences::DeleteAll();
    EXPECT_EQ(LeaderBoardControl::EntryName(), "Player");
    data::SaveManager::SaveUserName("Mina");
    EXPECT_EQ(LeaderBoardControl::EntryName(), "Mina");
    // Removes the saved name so that later tests start without it.
    engine::Preferences::DeleteAll();
    engine::Engine::Reset();
}

}  // namespace
