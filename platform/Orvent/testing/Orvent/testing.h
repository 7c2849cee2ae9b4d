// Test controls of the Orvent stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Orvent_testing); a deliverable never does.
#pragma once

#include <vector>

#include "Wendor/core.h"
#include "win/export.h"

namespace orvent {

// One ask of the elevation callback (_KContaTanioreGcsrFuncX::AskPointZ).
struct ZAsk {
  PT point;
  double z = 0.0;      // what the callback left
  bool taken = false;  // z was not 1e-16
  bool called = false; // there was a callback
};
PLATFORM_API std::vector<ZAsk> Asks();
PLATFORM_API void ResetAsks();

}  // namespace orvent
