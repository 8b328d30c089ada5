#pragma once
// The wall clock and time zone of the game. Both are the machine's by default; the driver fixes
// them so that one seed and one script give one result.

#include <string>

#include "Date.h"

namespace engine {

// The time zone that local dates belong to: the system's, a fixed offset, or a zone by name.
class TimeZone {
public:
    static void UseSystem();
    static void SetOffset(DateSpan offset);
    // A zone of the system's zone database, such as "Europe/Istanbul"; false for an unknown name.
    static bool SetName(const std::string& name);
    // How far local time is ahead of UTC at a UTC instant, and at a local time.
    static DateSpan OffsetAtUtc(int64_t utcTicks);
    static DateSpan OffsetAtLocal(int64_t localTicks);
};

// The date and time now. Real by default; once set it is virtual: it moves with the engine's real
// frame time and when moved on purpose, never on its own.
class Clock {
public:
    static Date UtcNow();
    static Date Now() { return UtcNow().ToLocal(); }

    // Makes the clock virtual, starting at the given date (an unspecified one counts as local).
    static void SetVirtual(Date now);
    // Moves the clock; a real one first becomes virtual at the present moment.
    static void Move(DateSpan by);
    static void UseReal();
    static bool IsVirtual();
};

}  // namespace engine
