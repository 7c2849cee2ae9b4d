// Test controls of the Umbrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Umbrel_testing); a deliverable never does.
#pragma once

#include "Umbrel/object.h"
#include "win/export.h"

namespace umbrel {

// Failure on demand: the nth Append (or object construction) on `drawing`
// from now on fails, 1 being the next; 0 switches it off. Counted over the
// drawing's objects alike; not part of the state.
PLATFORM_API void FailAppendAt(UMBREL& drawing, int nth);
PLATFORM_API void FailCreateAt(UMBREL& drawing, int nth);
// The same for AppendExtData (every form; SetContData is not counted): the
// nth call from now on returns -1 and stores nothing.
PLATFORM_API void FailExtAppendAt(UMBREL& drawing, int nth);

}  // namespace umbrel
