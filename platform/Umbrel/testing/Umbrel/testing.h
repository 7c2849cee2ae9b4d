// Test controls of the Umbrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Umbrel_testing); a deliverable never does.
#pragma once

#include <cstddef>
#include <vector>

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

// The nth before-image the drawing's change journal records from now on
// fails as if memory ran out (1 the next, 0 off); the attribute record that
// an opening journal keeps counts as one. Not part of the state.
PLATFORM_API void FailJournalAt(UMBREL& drawing, int nth);

// The bytes a step holds: its before-images with their data, and the
// journal's own.
PLATFORM_API std::size_t StepBytes(const UmbrelStep& step);

// One element in a page's spatial index, with its page box.
struct IndexEntry {
  ULONG page = 0;
  ULONG elm = 0;
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  bool operator==(const IndexEntry&) const = default;
};
// Everything the next selection would find in the index, by page and element
// number (empty when memory fails).
PLATFORM_API std::vector<IndexEntry> IndexEntries(UMBREL& drawing);

// The host registers the parts file `path` (a Windows path) with the drawing:
// its number (UMBREL::GetPartsNo), the one it already has when registered
// before; -1 for a NULL or empty path or when memory fails.
PLATFORM_API ULONG RegisterParts(UMBREL& drawing, const char* path);

}  // namespace umbrel
