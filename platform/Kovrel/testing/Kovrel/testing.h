// Test controls of the Kovrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Kovrel_testing); a deliverable never does.
#pragma once

#include "win/export.h"
#include "win/types.h"

namespace kovrel {

// The host's setting: the folder of `id` (trailing "\" and "/" dropped);
// NULL or an empty path forgets it.
PLATFORM_API void SetKorvaPath(DWORD id, const char* path);
// Forgets every folder.
PLATFORM_API void ResetKorvaPaths();

}  // namespace kovrel
