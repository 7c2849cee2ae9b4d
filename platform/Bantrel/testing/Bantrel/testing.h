// Test controls of the Bantrel stand-in: the host's records, failure on
// demand, reset. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Bantrel_testing); a deliverable never does.
#pragma once

#include "Bantrel/bantrel.h"
#include "win/export.h"

namespace bantrel {

// Appends a record at the end of the key of `work` in the database of
// `handle`.
PLATFORM_API void AddRecord(void* handle, int work, const SVYPT_REC& record);
// Forgets every database, the failures below, and closes the open one.
PLATFORM_API void Reset();
// The d_recread after `count` more succeed gives S_ERROR once.
PLATFORM_API void FailRecReadAfter(int count);
// Whether a database is open now (d_open without d_close).
PLATFORM_API bool IsOpen();

}  // namespace bantrel
