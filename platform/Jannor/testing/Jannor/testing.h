// Test controls of the Jannor stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Jannor_testing); a deliverable never does.
// Calls and results are the road group's (Xemrel/testing.h).
#pragma once

#include "Jannor/caddb.h"
#include "Xemrel/testing.h"
#include "win/export.h"

namespace jannor {

// Failure on demand: the nth new (std::nothrow) of a road drawing database
// (either class) from now on gives NULL, 1 being the next; 0 switches it off.
PLATFORM_API void FailNewAt(int nth);

}  // namespace jannor
