// Test controls of the Rastel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Rastel_testing); a deliverable never does.
#pragma once

#include "win/export.h"

namespace rastel {

// The user's next pick from a palette is item `index` (the next click on a
// picture button chooses it).
PLATFORM_API void ScriptPick(int index);

}  // namespace rastel
