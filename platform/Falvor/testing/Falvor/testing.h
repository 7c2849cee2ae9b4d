// Test controls of the Falvor stand-in: the host's databases, failure on
// demand, reset. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Falvor_testing); a deliverable never does.
#pragma once

#include "win/export.h"
#include "win/types.h"

namespace falvor {

// The name of program `prgNo` in the database of `handle`.
PLATFORM_API void SetPrgName(void* handle, unsigned short prgNo, const char* name);
// The host deletes (false) or restores (true) record `recNo` of `partType`.
PLATFORM_API void SetRecordActive(void* handle, int partType, ULONG recNo, bool active);
// The next `count` CFalvor::Open calls refuse.
PLATFORM_API void FailOpen(int count = 1);
// The CFalvor::Get after `count` more succeed fails once.
PLATFORM_API void FailGetAfter(int count);
// Forgets every database and the failures.
PLATFORM_API void Reset();

}  // namespace falvor
