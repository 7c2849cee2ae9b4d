// Test controls of the Umbrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Umbrel_testing); a deliverable never does.
#pragma once

#include <cstddef>
#include <vector>

#include "Umbrel/object.h"

// The nth before-image the drawing's change journal records from now on
// fails as if memory ran out (1 the next, 0 off); the attribute record that
// an opening journal keeps counts as one.
PLATFORM_API void UmbrelFailJournalAt(UMBREL* drawing, int nth);

// The bytes a step holds: its before-images with their data, and the
// journal's own.
PLATFORM_API std::size_t UmbrelStepBytes(const UmbrelStep& step);

// One element in a page's spatial index, with its page box.
struct UmbrelIndexEntry {
  ULONG page = 0;
  ULONG elm = 0;
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  bool operator==(const UmbrelIndexEntry&) const = default;
};
// Everything the next selection would find in the index, by page and element
// number (empty when memory fails).
PLATFORM_API std::vector<UmbrelIndexEntry> UmbrelIndexEntries(UMBREL* drawing);
