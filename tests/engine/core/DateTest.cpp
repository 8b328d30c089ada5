/*
 * Tests the engine's date type: calendar arithmetic, local and UTC conversion, the binary form,
 * text in both directions and Unix seconds. A date is a count of ticks from the start of year 1,
 * ten million to the second, together with a kind: unspecified, UTC or local. Conversions read one
 * global time zone at the moment of the call, so the fixture pins it to +03:00 and some tests
 * change it midway to see what follows.
 */
#include "engine/core/Date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Clock.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The binary form marks UTC with bit 62 and local time with the sign bit, above the bits the ticks
// need. An unspecified date sets neither.
constexpr int64_t kUtcBit = int64_t(1) << 62;
constexpr int64_t kLocalBit = std::numeric_limits<int64_t>::min();
constexpr int64_t kHour = 3600 * Date::kTicksPerSecond;

class DateTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::SetOffset(3h); }
    void TearDown() override { TimeZone::UseSystem(); }
};

TEST_F(DateTest, CalendarRunsFromYearOneWithGregorianLeapYears) {
    EXPECT_EQ(Date().Ticks(), 0);
    EXPECT_EQ(Date(1, 1, 1).DayOfWeek(), 1);  // a Monday
    EXPECT_EQ(Date(1970, 1, 1).Ticks(), Date::kUnixEpochTicks);
    EXPECT_EQ(Date(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    const Date last = Date::MaxValue();
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(last.Second(), 59);

    struct Year {
        int year;
        bool leap;
    };
    // Years divisible by 100 are leap years only if 400 divides them too: 2000 is one, 1900 and
    // 2100 are not.
    for (auto [year, leap] : {Year{1, false}, Year{4, true}, Year{1900, false}, Year{2000, true}, Year{2023, false},
                              Year{2024, true}, Year{2100, false}}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(Date::IsLeapYear(year), leap);
        EXPECT_EQ(Date(year, 12, 31).DayOfYear(), leap ? 366 : 365);
        EXPECT_EQ(Date(year, 2, 28).AddDays(1).Month(), leap ? 2 : 3);
    }
    EXPECT_THROW(Date(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(Date(0, 1, 1), std::out_of_range);
    EXPECT_THROW(Date(2026, 4, 31), std::out_of_range);
}

TEST_F(DateTest, EveryDayConvertsToItsPartsAndBack) {
    // Checks one day in 97 over the whole calendar, about 37,650 dates. The five hours added make
    // sure the time of day survives as well.
    for (int64_t day = 0; day <= Date::kMaxTicks / Date::kTicksPerDay; day += 97) {
        const Date date = Date::FromTicks(day * Date::kTicksPerDay + 5 * kHour);
        ASSERT_EQ(Date(date.Year(), date.Month(), date.Day(), date.Hour()).Ticks(), date.Ticks()) << date.ToIso();
    }
    EXPECT_EQ(Date(2026, 12, 29).DayOfWeek(), 2);  // a Tuesday
    EXPECT_EQ(Date(1970, 1, 1).DayOfWeek(), 4);    // a Thursday
    EXPECT_EQ(Date(2023, 1, 1).DayOfWeek(), 0);    // a Sunday
}

TEST_F(DateTest, ArithmeticKeepsKindAndStopsAtTheCalendarsEnds) {
    const Date start(2026, 12, 31, 23, 59, 59, 0, DateKind::Local);
    // One and a half seconds after 23:59:59 is half a second into 2027, so the carry runs through
    // every part up to the year.
    const Date next = start.AddSeconds(1.5);
    EXPECT_EQ(next.Kind(), DateKind::Local);
    EXPECT_EQ(next.Year(), 2027);
    EXPECT_EQ(next.Millisecond(), 500);
    EXPECT_EQ(next - start, DateSpan(15'000'000));
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(Date(2026, 3, 1) - Date(2026, 2, 1)).count(), 28);
    EXPECT_EQ(start.Midnight(), Date(2026, 12, 31));
    EXPECT_THROW(Date().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(Date::MaxValue().AddDays(1), std::out_of_range);
    // NaN compares false with any bound, so a check that merely asks whether the value is too
    // small or too large would let it through.
    EXPECT_THROW(Date().AddSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    // Dates compare by their ticks alone.
    EXPECT_EQ(Date(2026, 1, 1, 0, 0, 0, 0, DateKind::Utc), Date(2026, 1, 1, 0, 0, 0, 0, DateKind::Local));
    EXPECT_LT(Date(), Date(2026, 1, 1));
}

TEST_F(DateTest, ConvertsBetweenLocalAndUtcWithTheEnginesZone) {
    const Date utc(2026, 6, 1, 12, 0, 0, 0, DateKind::Utc);
    const Date local = utc.ToLocal();
    EXPECT_EQ(local.Kind(), DateKind::Local);
    EXPECT_EQ(local.Hour(), 15);
    EXPECT_EQ(local.ToUniversal().Ticks(), utc.Ticks());
    // Unspecified counts as local on the way to UTC and as UTC on the way to local.
    EXPECT_EQ(Date(2026, 6, 1, 12).ToUniversal().Hour(), 9);
    EXPECT_EQ(Date(2026, 6, 1, 12).ToLocal().Hour(), 15);
    // Near the ends the conversion stops at the calendar instead of failing.
    EXPECT_EQ(Date(1, 1, 1, 1, 0, 0, 0, DateKind::Local).ToUniversal().Ticks(), 0);
}

TEST_F(DateTest, NamedZoneFollowsItsSummerTime) {
    // Named zones are read from the system's zone files, which some machines do not have.
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no zone database";
    ASSERT_TRUE(TimeZone::SetName("Europe/Berlin"));
    // Berlin is one hour ahead of UTC in January and two in July, so the same noon gives 13 and
    // 14. The way back must also use the offset of the date itself, not today's.
    EXPECT_EQ(Date(2026, 1, 15, 12, 0, 0, 0, DateKind::Utc).ToLocal().Hour(), 13);
    EXPECT_EQ(Date(2026, 7, 15, 12, 0, 0, 0, DateKind::Utc).ToLocal().Hour(), 14);
    EXPECT_EQ(Date(2026, 7, 15, 14, 0, 0, 0, DateKind::Local).ToUniversal().Hour(), 12);
    EXPECT_FALSE(TimeZone::SetName("Nowhere/Atlantis"));
    // A name that climbs out of the zone folder is refused, even where the file it leads to
    // exists.
    EXPECT_FALSE(TimeZone::SetName("../../etc/passwd"));
}

TEST_F(DateTest, BinaryFormCarriesTheKindInTheTopBits) {
    const Date utc(2000, 1, 1, 0, 0, 0, 0, DateKind::Utc);
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | kUtcBit);
    EXPECT_EQ(Date(2000, 1, 1).ToBinary(), utc.Ticks());
    // A local time is stored as its UTC instant.
    const Date local(2000, 1, 1, 5, 0, 0, 0, DateKind::Local);
    // 05:00 at +03:00 is stored as 02:00 UTC with the sign bit set.
    EXPECT_EQ(local.ToBinary(), (local.Ticks() - 3 * kHour) | kLocalBit);

    for (const Date& date : {utc, Date(2000, 1, 1), local, Date(), Date::MaxValue().WithKind(DateKind::Utc)}) {
        SCOPED_TRACE(date.ToIso());
        const Date back = Date::FromBinary(date.ToBinary());
        EXPECT_EQ(back.Ticks(), date.Ticks());
        EXPECT_EQ(back.Kind(), date.Kind());
    }
    // A key never written reads as year 1 of no kind.
    EXPECT_EQ(Date::FromBinary(0).Kind(), DateKind::Unspecified);
    EXPECT_EQ(Date::FromBinary(0).Year(), 1);

    // Local hours of year 1 east of Greenwich lie before year 1 in UTC: stored with 2^62 added.
    const Date early(1, 1, 1, 1, 0, 0, 0, DateKind::Local);
    // 01:00 at +03:00 is two hours before tick 0, or -72'000'000'000 ticks. A negative number
    // would fill the top bits and blur the kind, so reading has to undo the shift.
    EXPECT_EQ(Date::FromBinary(early.ToBinary()).Ticks(), early.Ticks());

    // Read in another zone, a local date is the same instant there.
    const int64_t stored = local.ToBinary();
    // Must be taken before the zone changes: the same local date converted afterwards would give
    // another instant.
    const int64_t instant = local.ToUniversal().Ticks();
    TimeZone::SetOffset(-5h);
    const Date moved = Date::FromBinary(stored);
    EXPECT_EQ(moved.Kind(), DateKind::Local);
    // From +03:00 to -05:00 is eight hours: 05:00 on 1 January becomes 21:00 on 31 December, with
    // the instant unchanged.
    EXPECT_EQ(moved.Ticks(), local.Ticks() - 8 * kHour);
    EXPECT_EQ(moved.ToUniversal().Ticks(), instant);
}

TEST_F(DateTest, IsoTextRoundTripsWithItsKind) {
    struct Case {
        Date date;
        const char* text;
    };
    // The suffix carries the kind: Z for UTC, an offset for local, nothing for unspecified. The
    // fraction loses its trailing zeros, and a single tick needs all seven digits.
    const Case cases[] = {
        {Date(2026, 12, 29, 3, 2, 12, 500, DateKind::Utc), "2026-12-29T03:02:12.5Z"},
        {Date(2026, 12, 29, 3, 2, 12), "2026-12-29T03:02:12"},
        {Date(2026, 12, 29, 3, 2, 12, 0, DateKind::Local), "2026-12-29T03:02:12+03:00"},
        {Date::FromTicks(Date(1, 1, 1).Ticks() + 1, DateKind::Utc), "0001-01-01T00:00:00.0000001Z"},
    };
    for (const auto& [date, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(date.ToIso(), text);
        const auto parsed = Date::ParseIso(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ticks(), date.Ticks());
        EXPECT_EQ(parsed->Kind(), date.Kind());
    }
    // The minus covers the whole sum; -5h + 30min would be -04:30.
    TimeZone::SetOffset(-(5h + 30min));
    EXPECT_EQ(Date(2026, 1, 2, 0, 0, 0, 0, DateKind::Local).ToIso(), "2026-01-02T00:00:00-05:30");
}

TEST_F(DateTest, PatternsWriteTheirPartsAndKeepQuotedText) {
    // 1'230'000 ticks are 0.123 seconds.
    const Date date = Date::FromTicks(Date(2026, 3, 1, 7, 5, 9).Ticks() + 1'230'000, DateKind::Local);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // F cuts the fraction at the given number of digits without rounding and drops trailing zeros.
    // Quoted text is copied as it stands, so 'yyyy' is not replaced by the year, and a quote left
    // open runs to the end of the pattern.
    const Case cases[] = {
        {"yyyy-MM-ddTHH:mm:ss.FFFFFFF", "2026-03-01T07:05:09.123"},
        {"ss.FF", "09.12"},
        {"ss.F", "09.1"},
        {"z|zz|zzz", "+3|+03|+03:00"},
        {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "Sun, 01 Mar 2026 07:05:09 GMT"},
        {"'yyyy' at 'unclosed", "yyyy at unclosed"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(date.Format(pattern), text) << pattern;
    // A fraction that is zero in the digits shown leaves no point behind.
    EXPECT_EQ(Date(2026, 3, 1, 7, 5, 9).Format("HH:mm:ss.FFFFFFF"), "07:05:09");
    // The fraction is now .1230005. Four digits give .1230, and the last zero is dropped.
    EXPECT_EQ(Date::FromTicks(date.Ticks() + 5).Format("ss.FFFF"), "09.123");
}

TEST_F(DateTest, IsoParsingReadsOtherOffsetsAndRefusesNonsense) {
    // An offset other than the zone's gives the same instant as a local time here (+03:00).
    const auto east = Date::ParseIso("2026-12-29T10:00:00+0500");
    ASSERT_TRUE(east);
    EXPECT_EQ(east->Kind(), DateKind::Local);
    // 10:00 at +05:00 is 05:00 UTC, which is 08:00 at +03:00.
    EXPECT_EQ(east->Hour(), 8);
    EXPECT_EQ(Date::ParseIso("2026-12-29")->Ticks(), Date(2026, 12, 29).Ticks());
    EXPECT_EQ(Date::ParseIso("2026-12-29 10:30")->Minute(), 30);
    // An offset may leave out its minutes: 10:00 at -02 is 12:00 UTC.
    EXPECT_EQ(Date::ParseIso("2026-12-29T10:00-02")->ToUniversal().Hour(), 12);

    // Besides bad shapes and impossible days, this covers text after the end, a point with no
    // digits and an offset out of range. The last one is well formed, but its instant lies an hour
    // before the calendar begins.
    for (const char* bad : {"", "2026", "2026-1-01", "2026-13-01", "2023-02-29", "2026-12-29T24:00", "2026-12-29T10:60",
                            "2026-12-29T10:00:00Zjunk", "2026-12-29T10:00:00.", "29.12.2026", "2026-12-29T10:00+15:00",
                            "0000-01-01", "0001-01-01T00:00+01:00"}) {
        EXPECT_FALSE(Date::ParseIso(bad)) << bad;
    }
}

TEST_F(DateTest, UnixSecondsRoundHalfToEvenAndTakeUnspecifiedAsLocal) {
    EXPECT_EQ(Date::FromUnixSeconds(0).Ticks(), Date::kUnixEpochTicks);
    EXPECT_EQ(Date::FromUnixSeconds(0).Kind(), DateKind::Utc);
    struct Case {
        int64_t ticksAfterEpoch;
        int64_t seconds;
    };
    // Exact halves go to the even second: 1.5 and 2.5 both give 2, and -0.5 gives 0. One tick
    // above 2.5 is enough to give 3.
    for (auto [ticks, seconds] : {Case{15'000'000, 2}, Case{25'000'000, 2}, Case{25'000'001, 3}, Case{-5'000'000, 0},
                                  Case{-15'000'000, -2}, Case{86'400 * Date::kTicksPerSecond, 86'400}}) {
        SCOPED_TRACE(ticks);
        EXPECT_EQ(Date::FromTicks(Date::kUnixEpochTicks + ticks, DateKind::Utc).ToUnixSeconds(), seconds);
    }
    // With no kind, 03:00 counts as local and is midnight UTC.
    EXPECT_EQ(Date(1970, 1, 1, 3, 0, 0).ToUnixSeconds(), 0);
    EXPECT_EQ(Date::FromUnixSeconds(1'798'513'332).ToIso(), "2026-12-29T03:02:12Z");
    // This many seconds, turned into ticks, does not fit into 64 bits, so it has to be refused
    // rather than wrap around.
    EXPECT_THROW(Date::FromUnixSeconds(std::numeric_limits<int64_t>::max()), std::out_of_range);
}

}  // namespace
