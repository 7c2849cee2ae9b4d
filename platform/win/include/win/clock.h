// The layer's clock. It runs with the system clock until a test sets it; a
// set clock stands still at the time given until it is set again or reset.
// Local times use the process's time zone (TZ).
#pragma once

#include <ctime>

#include "win/export.h"
#include "win/types.h"

namespace win {

// Seconds since 1970-01-01 00:00 UTC, as time() gives them.
PLATFORM_API std::time_t Now();

// Stops the clock at `now` (milliseconds 0).
PLATFORM_API void SetClock(std::time_t now);

// Stops the clock at the instant whose local time is `local` (its day of the
// week is not read); GetLocalTime then gives `local` back with the right day
// of the week. False when `local` is not a valid time; the clock is then
// unchanged.
PLATFORM_API bool SetLocalClock(const SYSTEMTIME& local);

// Runs with the system clock again.
PLATFORM_API void ResetClock();

}  // namespace win

extern "C" {
PLATFORM_API void GetLocalTime(LPSYSTEMTIME time);
PLATFORM_API void GetSystemTime(LPSYSTEMTIME time);
}
