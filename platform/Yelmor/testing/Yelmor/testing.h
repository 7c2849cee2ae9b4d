// Test controls of the Yelmor stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Yelmor_testing); a deliverable never does.
#pragma once

#include "Yelmor/yelmor.h"
#include "win/export.h"

namespace yelmor {

// The survey program's side: a new empty database and its handle; a record
// put into it (replacing the one of the same point number).
PLATFORM_API ULONG NewDatabase();
PLATFORM_API void PutRec(ULONG handle, const SvyZaRec& rec);
// Forgets every database.
PLATFORM_API void ResetDatabases();
// Failure on demand: the nth GetRec from now on fails. 1 is the next; 0
// switches it off.
PLATFORM_API void FailGetRecAt(int nth);

}  // namespace yelmor
