// Test controls of the Mervik stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Mervik_testing); a deliverable never does.
#pragma once

#include "win/export.h"
#include "win/types.h"

namespace mervik {

// The host's code list: `code` is named `name` (NULL forgets it).
PLATFORM_API void SetCodeName(DWORD code, const char* name);
PLATFORM_API void ResetCodeNames();

}  // namespace mervik
