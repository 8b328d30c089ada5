#include "Clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "Log.h"
#include "Time.h"

namespace engine {

namespace {

enum class ZoneMode { System, Fixed };

ZoneMode zoneMode = ZoneMode::System;
DateSpan fixedOffset{0};
// The TZ variable the process started with, kept once we first change it.
std::optional<std::optional<std::string>> startingTz;

bool virtualClock = false;
int64_t virtualUtcTicks = 0;
double virtualRealMark = 0;
uint64_t virtualFrameMark = 0;

void SetTzVariable(const std::optional<std::string>& value) {
    if (!startingTz) {
        const char* current = std::getenv("TZ");
        startingTz = current ? std::optional<std::string>(current) : std::nullopt;
    }
    if (value)
        setenv("TZ", value->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

bool ZoneExists(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    const char* dir = std::getenv("TZDIR");
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(dir ? dir : "/usr/share/zoneinfo") / name, error);
}

int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > Date::kMaxTicks ? Date::kMaxTicks : ticks;
}

// The system zone's offset at a UTC instant, from the C library's zone rules.
DateSpan SystemOffsetAtUtc(int64_t utcTicks) {
    const int64_t seconds = (utcTicks - Date::kUnixEpochTicks) / Date::kTicksPerSecond;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (!localtime_r(&time, &parts)) return DateSpan(0);
    return DateSpan(int64_t(parts.tm_gmtoff) * Date::kTicksPerSecond);
}

// Moves the virtual clock by the real time the engine has run since it was last read. When the
// engine's clocks were started over meanwhile, all their time is new.
void CatchUpWithFrames() {
    const double real = Time::RealNow();
    if (real < virtualRealMark || Time::Frame() < virtualFrameMark) virtualRealMark = 0;
    if (real > virtualRealMark) {
        const auto elapsed = static_cast<int64_t>(std::llround((real - virtualRealMark) * Date::kTicksPerSecond));
        virtualUtcTicks = ClampTicks(virtualUtcTicks + elapsed);
    }
    virtualRealMark = real;
    virtualFrameMark = Time::Frame();
}

}  // namespace

void TimeZone::UseSystem() {
    zoneMode = ZoneMode::System;
    if (startingTz) SetTzVariable(*startingTz);
}

void TimeZone::SetOffset(DateSpan offset) {
    zoneMode = ZoneMode::Fixed;
    fixedOffset = offset;
}

bool TimeZone::SetName(const std::string& name) {
    if (!ZoneExists(name)) {
        Log::Warning("unknown time zone \"{}\": the zone stays as it was", name);
        return false;
    }
    SetTzVariable(name);
    zoneMode = ZoneMode::System;
    return true;
}

DateSpan TimeZone::OffsetAtUtc(int64_t utcTicks) {
    if (zoneMode == ZoneMode::Fixed) return fixedOffset;
    return SystemOffsetAtUtc(utcTicks);
}

DateSpan TimeZone::OffsetAtLocal(int64_t localTicks) {
    if (zoneMode == ZoneMode::Fixed) return fixedOffset;
    // The offset of the instant that local time names; a guess from the local ticks read as UTC
    // is right except within a change of offset, which the second look settles.
    const DateSpan guess = SystemOffsetAtUtc(localTicks);
    return SystemOffsetAtUtc(ClampTicks(localTicks - guess.count()));
}

Date Clock::UtcNow() {
    if (!virtualClock) {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return Date::FromTicks(
            ClampTicks(Date::kUnixEpochTicks + std::chrono::duration_cast<DateSpan>(sinceEpoch).count()),
            DateKind::Utc);
    }
    CatchUpWithFrames();
    return Date::FromTicks(virtualUtcTicks, DateKind::Utc);
}

void Clock::SetVirtual(Date now) {
    virtualClock = true;
    virtualUtcTicks = now.ToUniversal().Ticks();
    virtualRealMark = Time::RealNow();
    virtualFrameMark = Time::Frame();
}

void Clock::Move(DateSpan by) {
    if (!virtualClock) SetVirtual(UtcNow());
    CatchUpWithFrames();
    virtualUtcTicks = ClampTicks(virtualUtcTicks + by.count());
}

void Clock::UseReal() {
    virtualClock = false;
}

bool Clock::IsVirtual() {
    return virtualClock;
}

}  // namespace engine
