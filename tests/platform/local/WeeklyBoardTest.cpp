/*
 * Checks a leaderboard that lasts one week: when the week ends, how scores become statistics, and
 * how both behave when read through the database. Coins are stored negated, so the best score is
 * the lowest number and ascending order puts it first. The database tests move a virtual clock
 * across the end of the week and read again, since it is on reading that they see the statistics
 * follow and the old board vanish.
 */
#include "local/WeeklyBoard.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../engine/storage/TempFolder.h"
#include "../../online/CloudFakes.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "local/CloudBackend.h"
#include "local/LocalDatabase.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

using engine::Date;
using local::WeeklyBoard;

namespace {

TEST(WeeklyBoardTest, TheWeekEndsOnTheComingSundayAtOneMinuteToMidnight) {
    struct Case {
        Date now;
        Date end;
    };
    // The end must lie strictly after the given time: on Sunday at 10:00 it is the same day at
    // 23:59, but at 23:59 exactly it is already a week later.
    const Case cases[] = {
        {Date(2026, 12, 30, 10, 0), Date(2027, 1, 3, 23, 59)},  // a Wednesday
        {Date(2027, 1, 3, 10, 0), Date(2027, 1, 3, 23, 59)},    // the Sunday itself
        {Date(2027, 1, 3, 23, 59), Date(2027, 1, 10, 23, 59)},  // its last minute opens the next week
        {Date(2027, 1, 4, 0, 0), Date(2027, 1, 10, 23, 59)},    // Monday
    };
    for (const Case& c : cases) EXPECT_EQ(WeeklyBoard::WeekEnd(c.now), c.end) << c.now.ToIso();
}

TEST(WeeklyBoardTest, StatisticsCutTheScoresIntoEqualBands) {
    std::vector<double> scores;
    scores.reserve(400);
    // Fills -1000 to -601 in ascending order, best score first.
    for (int i = 0; i < 400; ++i) scores.push_back(-1000 + i);
    const auto stats = nlohmann::json::parse(WeeklyBoard::StatsOf(scores));
    EXPECT_EQ(stats["count"], 400);
    ASSERT_EQ(stats["percentiles"].size(), 100u);
    // Bands of four: the fifth best score is the first cut, the lowest score the last.
    EXPECT_EQ(stats["percentiles"][0], -996);
    EXPECT_EQ(stats["percentiles"][1], -992);
    EXPECT_EQ(stats["percentiles"][99], -601);

    // Fewer than a hundred scores give one cut per score. Here the cuts are at positions 1, 2 and
    // 3, and the last again falls back to the lowest score, hence -10 twice. No scores give an
    // empty list.
    const auto few = nlohmann::json::parse(WeeklyBoard::StatsOf({-30, -20, -10}));
    EXPECT_EQ(few["percentiles"], nlohmann::json({-20, -10, -10}));
    EXPECT_EQ(nlohmann::json::parse(WeeklyBoard::StatsOf({})),
              nlohmann::json({{"count", 0}, {"percentiles", nlohmann::json::array()}}));
}

// Signs in as "me" and stops the clock on a Wednesday, so that the end of the week depends on the
// test and not on the day it runs. TearDown returns to the real clock for the tests that follow.
class WeeklyBoardDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        local::ScriptedOutcomes::Clear();
        auto fake = std::make_unique<testing_support::FakeAuth>();
        fake->user = services::AuthUser{"me", {}};
        services::AuthService::Set(std::move(fake));
        engine::Clock::SetVirtual(Date(2026, 12, 30, 10, 0, 0, 0, engine::DateKind::Local));
    }
    void TearDown() override {
        services::AuthService::Set(nullptr);
        engine::Clock::UseReal();
        engine::Engine::Reset();
    }

    // Writes through the backend, because the database would let "me" store only their own score.
    // The clock's current week therefore has to be set before the call.
    void Score(const std::string& uid, int earnCoin) {
        ASSERT_TRUE(backend->SetNode(std::string(WeeklyBoard::kScores) + "/" + uid,
                                     nlohmann::json{{"earnCoin", earnCoin}, {"userName", uid}}.dump()));
    }
    // Runs the frame before returning, as the callback fills a local variable. The outcome is
    // ignored: a missing node and a failed read both come back empty.
    std::optional<std::string> Read(std::string_view path) {
        std::optional<std::string> read;
        database.Get(path, [&](services::TaskOutcome, std::optional<std::string> json) { read = std::move(json); });
        engine::Engine::Frame(1.0 / 60);
        return read;
    }

    testing_support::TempFolder folder{"cloud"};
    std::shared_ptr<local::CloudBackend> backend = std::make_shared<local::CloudBackend>(folder.Path().string());
    local::LocalDatabase database{backend};
};

TEST_F(WeeklyBoardDatabaseTest, StatisticsFollowTheScoresAndTheBoardStartsAgainAfterSunday) {
    Score("a", -300);
    Score("me", -50);
    ASSERT_TRUE(Read(WeeklyBoard::kScores));
    auto stats = nlohmann::json::parse(*Read(WeeklyBoard::kStats));
    EXPECT_EQ(stats["count"], 2);
    // Added after the statistics were already read once, so a count of three means they were
    // worked out anew.
    Score("b", -10);
    stats = nlohmann::json::parse(*Read(WeeklyBoard::kStats));
    EXPECT_EQ(stats["count"], 3);

    // Still the same week on Sunday evening; gone once it has ended.
    engine::Clock::SetVirtual(Date(2027, 1, 3, 23, 58, 0, 0, engine::DateKind::Local));
    EXPECT_TRUE(Read(WeeklyBoard::kScores));
    engine::Clock::SetVirtual(Date(2027, 1, 4, 8, 0, 0, 0, engine::DateKind::Local));
    EXPECT_FALSE(Read(WeeklyBoard::kScores));
    // Statistics exist even for an empty board, with a count of zero, whereas the scores node
    // itself is gone.
    EXPECT_EQ(nlohmann::json::parse(*Read(WeeklyBoard::kStats))["count"], 0);
    // A score of the new week stays for the whole of it.
    Score("me", -70);
    // The week that began after 3 January ends on the 10th at 23:59, so at noon that day the score
    // is still in its own week.
    engine::Clock::SetVirtual(Date(2027, 1, 10, 12, 0, 0, 0, engine::DateKind::Local));
    EXPECT_TRUE(Read(std::string(WeeklyBoard::kScores) + "/me"));
}

}  // namespace
