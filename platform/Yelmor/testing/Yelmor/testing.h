// Test controls of the Yelmor stand-in: the host's points. Only the headless
// host, tests, benchmarks, fuzzers and demos include this header (target
// Yelmor_testing); a deliverable never does.
#pragma once

#include "Yelmor/yelmor.h"
#include "win/export.h"

namespace yelmor {

// Point `pointNo` of `db` gets the number text and the name (CP932).
PLATFORM_API void SetPoint(CYelmor& db, LONG pointNo, const char* number, const char* name);

}  // namespace yelmor
