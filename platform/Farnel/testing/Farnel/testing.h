// Test controls of the Farnel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Farnel_testing); a deliverable never does.
#pragma once

#include "win/export.h"

namespace farnel {

// The host's setting: the path GetDMCodeRecFileName gives (NULL: none).
PLATFORM_API void SetDMCodeRecFileName(const char* path);

// Failure on demand: the nth new (std::nothrow) CDMCodeRec from now on gives
// NULL, 1 being the next; 0 switches it off.
PLATFORM_API void FailNewAt(int nth);

}  // namespace farnel
