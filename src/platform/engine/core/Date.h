#pragma once
// Calendar dates as 100-nanosecond ticks from 0001-01-01 00:00, with a kind: a time of no stated
// zone, a UTC time or a local time of the engine's time zone.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateKind { Unspecified, Utc, Local };

// A length of time in ticks of 100 nanoseconds; std::chrono casts turn it into seconds or days.
using DateSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// A point on the proleptic Gregorian calendar from year 1 to year 9999. Dates compare by their
// ticks alone; the kind only says how to read them. Out-of-range results throw std::out_of_range.
class Date {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;  // 1970-01-01 00:00

    constexpr Date() = default;
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
         DateKind kind = DateKind::Unspecified);
    static Date FromTicks(int64_t ticks, DateKind kind = DateKind::Unspecified);
    static Date MaxValue() { return FromTicks(kMaxTicks); }

    int64_t Ticks() const { return ticks_; }
    DateKind Kind() const { return kind_; }
    Date WithKind(DateKind kind) const { return FromTicks(ticks_, kind); }

    // Calendar parts.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    int DayOfYear() const;
    // 00:00 of the same day, of the same kind.
    Date Midnight() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay, kind_); }
    DateSpan TimeOfDay() const { return DateSpan(ticks_ % kTicksPerDay); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Arithmetic keeps the kind; fractions are rounded to the nearest tick.
    Date Add(DateSpan span) const;
    Date AddSeconds(double seconds) const;
    Date AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    Date AddHours(double hours) const { return AddSeconds(hours * 3600); }
    Date AddDays(double days) const { return AddSeconds(days * 86'400); }
    friend Date operator+(Date date, DateSpan span) { return date.Add(span); }
    friend Date operator-(Date date, DateSpan span) { return date.Add(-span); }
    friend DateSpan operator-(Date a, Date b) { return DateSpan(a.ticks_ - b.ticks_); }
    friend bool operator==(Date a, Date b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(Date a, Date b) { return a.ticks_ <=> b.ticks_; }

    // Between the zones of the engine's time zone. A date of unspecified kind counts as local
    // for ToUniversal and as UTC for ToLocal.
    Date ToUniversal() const;
    Date ToLocal() const;

    // Whole seconds from 1970-01-01 00:00 UTC; unspecified counts as local; half seconds round
    // to the even neighbour.
    static Date FromUnixSeconds(int64_t seconds);
    int64_t ToUnixSeconds() const;

    // The date text of each kind, as the save writes it: the fraction without trailing zeros (and
    // without its point when it is zero), then the zone's offset for local, Z for UTC.
    static constexpr std::string_view kLocalPattern = "yyyy-MM-ddTHH:mm:ss.FFFFFFFzzzzzz";
    static constexpr std::string_view kUtcPattern = "yyyy-MM-ddTHH:mm:ss.FFFFFFFZ";
    static constexpr std::string_view kUnspecifiedPattern = "yyyy-MM-ddTHH:mm:ss.FFFFFFF";

    // Writes the date after a pattern: "yyyy", "MM", "dd", "HH", "mm", "ss" (zero-padded to the
    // run's length), "MMM" and "ddd" (the month's and the weekday's English abbreviations), "F"
    // runs (that many fraction digits, trailing zeros dropped, and the point before them too when
    // none is left), "z" runs (the local offset: "+3", "+03", or "+03:00" for three or more).
    // Text in single quotes and every other character stand as they are, whatever the locale.
    std::string Format(std::string_view pattern) const;

    // "2026-12-29T03:02:12.5Z": the pattern of the date's kind. Parsing reads the same forms (and
    // a date alone, minutes without seconds, "+0300" and "+03"), whatever the locale; a text with
    // an offset becomes a local time, one with Z stays UTC.
    std::string ToIso() const;
    static std::optional<Date> ParseIso(std::string_view text);

    // The 64-bit stored form: ticks in bits 0 to 61, the kind in bits 62 (UTC) and 63 (local).
    // A local date is stored as its UTC instant and comes back in the zone in force when read.
    int64_t ToBinary() const;
    // Values outside the calendar are clamped to it.
    static Date FromBinary(int64_t data);

private:
    int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

}  // namespace engine
