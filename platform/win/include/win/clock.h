// The layer's clock. It runs with the system clock until a test sets it
// (win/testing.h); a set clock stands still at the time given until it is set
// again or reset. Local times use the process's time zone (TZ).
#pragma once

#include <ctime>

#include "win/export.h"
#include "win/types.h"

namespace win {

// Seconds since 1970-01-01 00:00 UTC, as time() gives them.
PLATFORM_API std::time_t Now();

}  // namespace win

extern "C" {
PLATFORM_API void GetLocalTime(LPSYSTEMTIME time);
PLATFORM_API void GetSystemTime(LPSYSTEMTIME time);
}
