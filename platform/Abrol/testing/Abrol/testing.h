// Test controls of the Abrol stand-in. Only the headless host, tests,
// benchmarks, fuzzers and demos include this header (target Abrol_testing); a
// deliverable never does.
#pragma once

#include "win/export.h"
#include "win/types.h"

namespace abrol {

// The host's setting that GetDefSKTI gives (0 at start).
PLATFORM_API void SetDefSKTI(BYTE system);

}  // namespace abrol
