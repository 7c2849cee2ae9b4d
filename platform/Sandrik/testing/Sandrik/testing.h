// Test controls of the Sandrik stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Sandrik_testing); a deliverable never does.
#pragma once

#include "Sandrik/subdata.h"
#include "win/export.h"

namespace sandrik {

// Failure on demand, over every sub-data object alike: the nth GetUPMtrx
// from now on gives 0. 1 is the next; 0 switches it off.
PLATFORM_API void FailUPMtrxAt(int nth);

}  // namespace sandrik
