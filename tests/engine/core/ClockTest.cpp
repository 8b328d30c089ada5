/*
 * Tests the engine's clock in its two modes: a virtual time that advances with frames and explicit
 * moves, and the real system time. Clock and zone are global, so the fixture pins the zone to
 * +02:00 and restores both afterwards.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        TimeZone::SetOffset(2h);
    }
    void TearDown() override {
        Clock::UseReal();
        TimeZone::UseSystem();
        Engine::Reset();
    }
};

TEST_F(ClockTest, VirtualClockMovesOnlyWithFramesAndOnPurpose) {
    Clock::SetVirtual(*Date::ParseIso("2026-12-29T10:00:00Z"));
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2026-12-29T10:00:00Z");
    EXPECT_EQ(Clock::UtcNow(), Clock::UtcNow());
    Engine::Frame(0.25);
    Engine::Frame(0.25);
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2026-12-29T10:00:00.5Z");
    Clock::Move(30min);
    // 10:00:00.5 plus 30 minutes is 10:30:00.5 in UTC, shown two hours later in local time.
    EXPECT_EQ(Clock::Now().ToIso(), "2026-12-29T12:30:00.5+02:00");
    EXPECT_EQ(Clock::Now().Kind(), DateKind::Local);
    // Starting the engine over must not run the clock backwards.
    const Date before = Clock::UtcNow();
    Engine::Reset();
    Engine::Frame(1);
    EXPECT_EQ(Clock::UtcNow() - before, DateSpan(Date::kTicksPerSecond));
}

TEST_F(ClockTest, UnspecifiedStartCountsAsLocalAndRealClockFollowsTheSystem) {
    Clock::SetVirtual(Date(2026, 12, 29, 9, 0, 0));
    // 09:00 without a kind is taken as local time, which is 07:00 UTC.
    EXPECT_EQ(Clock::UtcNow().Hour(), 7);
    Clock::UseReal();
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    const int64_t systemTicks = Date::kUnixEpochTicks + std::chrono::duration_cast<DateSpan>(system).count();
    // The two clocks are read one after the other, so they may differ a little.
    EXPECT_LT(std::abs(Clock::UtcNow().Ticks() - systemTicks), 5 * Date::kTicksPerSecond);
    EXPECT_FALSE(Clock::IsVirtual());
}

}  // namespace
