/*
 * Turns tick counts into calendar parts, text and a stored 64-bit number, and back. The parts are
 * computed from ticks_ at each call, through CivilFromDays and its inverse DaysFromCivil. The
 * constructor and FromTicks refuse values outside the calendar, so ticks_ is never negative and
 * plain division is enough elsewhere. Zone conversions ask TimeZone at the moment of the call and
 * stop at the calendar's edge, while arithmetic throws there and ParseIso returns no value for
 * text it cannot read.
 */
#include "Date.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "Clock.h"

namespace engine {

namespace {

constexpr int64_t kDaysTo1970 = 719'162;
constexpr int64_t kTicksPerMinute = 60 * Date::kTicksPerSecond;
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr uint64_t kLocalBit = uint64_t(1) << 63;
constexpr uint64_t kUtcBit = uint64_t(1) << 62;
constexpr int64_t kTicksMask = int64_t((uint64_t(1) << 62) - 1);
constexpr int64_t kTicksCeiling = int64_t(1) << 62;
constexpr int kFractionDigits = 7;
constexpr int kMaxOffsetHours = 14;
constexpr std::string_view kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Civil {
    int year, month, day;
};

// Days between 0001-01-01 and a date, after H. Hinnant's civil calendar algorithms.
int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before. For 1970-01-01, y is 1969, era 4, yearOfEra 369, dayOfYear 306 and
    // dayOfEra 135,080; 584,388 + 135,080 - 719,468 + 719,162 gives 719,162.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Five months from March on take 153 days, and the rounding spreads them as 31, 30, 31, 30,
    // 31: April, one month after March, starts at (153 + 2) / 5 = 31.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468 + kDaysTo1970;
}

// The inverse of DaysFromCivil. Day 719,162 gives dayOfEra 135,080, yearOfEra 369 and shiftedMonth
// 10, which is January, so the year goes up by one to 1970.
Civil CivilFromDays(int64_t days) {
    const int64_t z = days - kDaysTo1970 + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days passed so far before dividing; without that the end of a year would
    // slip into the next. (135,080 - 92 + 3 - 0) / 365 is 369, while 135,080 / 365 would be 370.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// For places where a zone offset or stored bits may lead past the calendar's edge, since FromTicks
// would throw there.
int64_t Clamped(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > Date::kMaxTicks ? Date::kMaxTicks : ticks;
}

[[noreturn]] void OutOfRange(std::string_view what) {
    throw std::out_of_range(fmt::format("date out of range: {}", what));
}

// The first `digits` digits of a second's fraction without trailing zeros; with none left, the
// point written before them goes too.
void AppendFraction(std::string& text, int64_t fractionTicks, size_t digits) {
    // The padding keeps leading zeros: 500,000 ticks become "0500000" and are shown as "05".
    std::string shown = fmt::format("{:0{}}", fractionTicks, kFractionDigits);
    shown.resize(std::min(shown.size(), digits));
    // For all zeros find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is erased.
    shown.erase(std::min(shown.find_last_not_of('0') + 1, shown.size()));
    if (shown.empty() && !text.empty() && text.back() == '.') text.pop_back();
    text += shown;
}

// An offset from UTC: "+3" for one letter, "+03" for two, "+03:00" for more.
void AppendOffset(std::string& text, int64_t minutes, size_t letters) {
    const char sign = minutes < 0 ? '-' : '+';
    const int64_t hours = std::abs(minutes) / 60;
    if (letters == 1)
        text += fmt::format("{}{}", sign, hours);
    else if (letters == 2)
        text += fmt::format("{}{:02}", sign, hours);
    else
        text += fmt::format("{}{:02}:{:02}", sign, hours, std::abs(minutes) % 60);
}

// Reads an ISO 8601 text left to right.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : text_(text) {}

    // Reads exactly that many digits. After a failure some of them may already be consumed, so
    // callers give up rather than try another form.
    bool Number(int digits, int& value) {
        value = 0;
        for (int i = 0; i < digits; ++i) {
            if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        return true;
    }
    // Up to seven digits of a fraction of a second, as ticks; further digits are dropped.
    bool Fraction(int64_t& ticks) {
        ticks = 0;
        int digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            if (digits < kFractionDigits) ticks = ticks * 10 + (text_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        // Scales a short fraction to ticks: "5" is multiplied by ten six times and gives
        // 5,000,000.
        for (int i = digits; i < kFractionDigits; ++i) ticks *= 10;
        return digits > 0;
    }
    bool Take(std::string_view anyOf) {
        if (pos_ >= text_.size() || anyOf.find(text_[pos_]) == std::string_view::npos) return false;
        ++pos_;
        return true;
    }
    char Last() const { return text_[pos_ - 1]; }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// The zone designator after the time: Z, +hh:mm, +hhmm or +hh. Sets kind and offset.
bool ReadZone(IsoReader& reader, DateKind& kind, int64_t& offsetTicks) {
    kind = DateKind::Unspecified;
    offsetTicks = 0;
    if (reader.AtEnd()) return true;
    if (reader.Take("Zz")) {
        kind = DateKind::Utc;
        return true;
    }
    if (!reader.Take("+-")) return false;
    const int sign = reader.Last() == '-' ? -1 : 1;
    int hours = 0, minutes = 0;
    if (!reader.Number(2, hours)) return false;
    if (!reader.AtEnd()) {
        // The colon is optional, so the result of Take is ignored: "+03:30" and "+0330" both give
        // 210 minutes.
        reader.Take(":");
        if (!reader.Number(2, minutes)) return false;
    }
    if (hours > kMaxOffsetHours || minutes >= 60) return false;
    // Local means here that an offset was read; ParseIso still has to subtract it and convert the
    // instant to the engine's zone.
    kind = DateKind::Local;
    offsetTicks = static_cast<int64_t>(sign * (hours * 60 + minutes)) * kTicksPerMinute;
    return true;
}

// The day is checked against the real length of the month, so 2023-02-29 is refused, as are hour
// 24 and second 60.
bool ValidParts(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= Date::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

}  // namespace

Date::Date(int year, int month, int day, int hour, int minute, int second, int millisecond, DateKind kind)
    : kind_(kind) {
    if (!ValidParts(year, month, day, hour, minute, second) || millisecond < 0 || millisecond >= 1000)
        OutOfRange(fmt::format("{}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second, millisecond));
    ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
             millisecond * kTicksPerMillisecond;
}

Date Date::FromTicks(int64_t ticks, DateKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) OutOfRange(fmt::format("{} ticks", ticks));
    Date date;
    date.ticks_ = ticks;
    date.kind_ = kind;
    return date;
}

int Date::Year() const {
    return CivilFromDays(ticks_ / kTicksPerDay).year;
}

int Date::Month() const {
    return CivilFromDays(ticks_ / kTicksPerDay).month;
}

int Date::Day() const {
    return CivilFromDays(ticks_ / kTicksPerDay).day;
}

int Date::Hour() const {
    return int(ticks_ % kTicksPerDay / (60 * kTicksPerMinute));
}

int Date::Minute() const {
    return int(ticks_ / kTicksPerMinute % 60);
}

int Date::Second() const {
    return int(ticks_ / kTicksPerSecond % 60);
}

int Date::Millisecond() const {
    return int(ticks_ / kTicksPerMillisecond % 1000);
}

int Date::DayOfWeek() const {
    // Day 0 has to give 1, hence the + 1; 1970-01-01 gives 719,163 % 7 = 4, a Thursday.
    return int((ticks_ / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

int Date::DayOfYear() const {
    const int64_t days = ticks_ / kTicksPerDay;
    return int(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

bool Date::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

Date Date::Add(DateSpan span) const {
    const int64_t by = span.count();
    // Compares with the room left on either side instead of adding first, so that a huge span
    // cannot overflow the sum.
    if (by > kMaxTicks - ticks_ || by < -ticks_) OutOfRange(fmt::format("{} plus {} ticks", ToIso(), by));
    return FromTicks(ticks_ + by, kind_);
}

Date Date::AddSeconds(double seconds) const {
    const double ticks = std::nearbyint(seconds * kTicksPerSecond);
    // Written as a negation so that NaN is refused too; the bound also keeps the cast to int64_t
    // defined.
    if (!(std::fabs(ticks) <= double(kMaxTicks))) OutOfRange(fmt::format("{} plus {} s", ToIso(), seconds));
    return Add(DateSpan(int64_t(ticks)));
}

Date Date::ToUniversal() const {
    if (kind_ == DateKind::Utc) return *this;
    // At +03:00, 0001-01-01 00:00 would fall before year 1, so it stays at tick 0; ToLocal then
    // gives 03:00, not the date it started from.
    return FromTicks(Clamped(ticks_ - TimeZone::OffsetAtLocal(ticks_).count()), DateKind::Utc);
}

Date Date::ToLocal() const {
    if (kind_ == DateKind::Local) return *this;
    return FromTicks(Clamped(ticks_ + TimeZone::OffsetAtUtc(ticks_).count()), DateKind::Local);
}

Date Date::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    constexpr int64_t kMinSeconds = -kUnixEpochTicks / kTicksPerSecond;
    // Checked before the multiplication below, which could overflow for large inputs.
    if (seconds > kMaxSeconds || seconds < kMinSeconds) OutOfRange(fmt::format("{} Unix seconds", seconds));
    return FromTicks(kUnixEpochTicks + seconds * kTicksPerSecond, DateKind::Utc);
}

int64_t Date::ToUnixSeconds() const {
    const int64_t ticks = ToUniversal().ticks_ - kUnixEpochTicks;
    int64_t seconds = ticks / kTicksPerSecond;
    int64_t rest = ticks % kTicksPerSecond;
    // Division truncates towards zero, so before 1970 the remainder can be negative; this moves to
    // the second below. For -1.5 s, seconds goes from -1 to -2 and rest becomes 5,000,000, a tie
    // that stays at the even -2.
    if (rest < 0) {
        --seconds;
        rest += kTicksPerSecond;
    }
    constexpr int64_t kHalf = kTicksPerSecond / 2;
    if (rest > kHalf || (rest == kHalf && seconds % 2 != 0)) ++seconds;
    return seconds;
}

std::string Date::Format(std::string_view pattern) const {
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '\'') {
            // Without a closing quote the rest of the pattern is taken as text, and the next
            // position lies past the end, which stops the loop.
            const size_t end = std::min(pattern.find('\'', at + 1), pattern.size());
            text += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        const size_t run = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
        at += run;
        switch (letter) {
            case 'y': text += fmt::format("{:0{}}", Year(), run); break;
            case 'M':
                text += run >= 3 ? std::string(kMonthNames[Month() - 1]) : fmt::format("{:0{}}", Month(), run);
                break;
            case 'd': text += run >= 3 ? std::string(kDayNames[DayOfWeek()]) : fmt::format("{:0{}}", Day(), run); break;
            case 'H': text += fmt::format("{:0{}}", Hour(), run); break;
            case 'm': text += fmt::format("{:0{}}", Minute(), run); break;
            case 's': text += fmt::format("{:0{}}", Second(), run); break;
            case 'F': AppendFraction(text, ticks_ % kTicksPerSecond, run); break;
            case 'z':
                AppendOffset(text, TimeZone::OffsetAtLocal(ToLocal().ticks_).count() / kTicksPerMinute, run);
                break;
            default: text.append(run, letter);
        }
    }
    return text;
}

std::string Date::ToIso() const {
    switch (kind_) {
        case DateKind::Local: return Format(kLocalPattern);
        case DateKind::Utc: return Format(kUtcPattern);
        case DateKind::Unspecified: break;
    }
    return Format(kUnspecifiedPattern);
}

std::optional<Date> Date::ParseIso(std::string_view text) {
    IsoReader reader(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!reader.Number(4, year) || !reader.Take("-") || !reader.Number(2, month) || !reader.Take("-") ||
        !reader.Number(2, day))
        return std::nullopt;
    if (!reader.AtEnd()) {
        // A date without a time must end the text: "2026-12-29Z" is refused.
        if (!reader.Take("Tt ") || !reader.Number(2, hour) || !reader.Take(":") || !reader.Number(2, minute))
            return std::nullopt;
        if (reader.Take(":") && !reader.Number(2, second)) return std::nullopt;
        if (reader.Take(".,") && !reader.Fraction(fraction)) return std::nullopt;
    }
    DateKind kind;
    int64_t offset;
    if (!ReadZone(reader, kind, offset) || !reader.AtEnd()) return std::nullopt;
    // Checked before the constructor, which would throw; bad text gives no value instead.
    if (!ValidParts(year, month, day, hour, minute, second)) return std::nullopt;
    const int64_t ticks = Date(year, month, day, hour, minute, second).ticks_ + fraction;
    if (kind != DateKind::Local) return FromTicks(ticks, kind);
    // 03:02 with "+03:00" is 00:02 UTC, which then becomes local in the engine's zone, so the
    // text's own offset is not kept.
    const int64_t utc = ticks - offset;
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return FromTicks(utc, DateKind::Utc).ToLocal();
}

int64_t Date::ToBinary() const {
    if (kind_ == DateKind::Utc) return int64_t(uint64_t(ticks_) | kUtcBit);
    if (kind_ == DateKind::Unspecified) return ticks_;
    int64_t ticks = ticks_ - TimeZone::OffsetAtLocal(ticks_).count();
    // An instant before year 1 is negative and would set both kind bits. Adding 2^62 folds it into
    // the lower 62 bits: at +03:00, 0001-01-01 00:00 is stored as 2^62 - 108,000,000,000.
    if (ticks < 0) ticks += kTicksCeiling;
    return int64_t(uint64_t(ticks) | kLocalBit);
}

Date Date::FromBinary(int64_t data) {
    int64_t ticks = data & kTicksMask;
    if ((uint64_t(data) & kLocalBit) == 0) {
        const DateKind kind = (uint64_t(data) & kUtcBit) != 0 ? DateKind::Utc : DateKind::Unspecified;
        return FromTicks(Clamped(ticks), kind);
    }
    // A local instant just before year 1 in UTC was stored with 2^62 added.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // Clamped only for the lookup: the negative ticks are kept, so that adding the offset gives
    // the stored local time again, 0 in the +03:00 example.
    ticks += TimeZone::OffsetAtUtc(Clamped(ticks)).count();
    return FromTicks(Clamped(ticks), DateKind::Local);
}

}  // namespace engine
