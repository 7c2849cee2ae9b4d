// Test controls of the Zentrel stand-in: the recorded calls, the live objects
// and rows of the kind table replaced for a test. Only the headless host,
// tests, benchmarks, fuzzers and demos include this header (target
// Zentrel_testing); a deliverable never does.
#pragma once

#include <vector>

#include "Zentrel/zentrel.h"
#include "win/export.h"
#include "win/types.h"

namespace zentrel {

// One row of the kind table (see Zentrel/zentrel.h).
struct KindAttr {
  int layer = 0;
  int color = 0;
  int lineWidth = 0;
  int lineStyle = 0;
};

// One SetElmAttr call: the element's number (0xFFFFFFFF for a new one) and
// kind code (0 for NULL), the generation kind asked for and whether a row was
// applied.
struct AttrCall {
  ULONG elmNo = 0xFFFFFFFFu;
  int code = 0;
  unsigned short kind = 0;
  bool applied = false;
};

PLATFORM_API std::vector<AttrCall> Calls();
PLATFORM_API void ResetCalls();
// Zentrel objects constructed and not yet destroyed.
PLATFORM_API int LiveObjects();
// The row of kind 1..18 as it stands; false for other kinds.
PLATFORM_API bool Row(unsigned short kind, KindAttr* out);
// Replaces the row of kind 1..18 (false, nothing changed, for other kinds)
// until ResetRows.
PLATFORM_API bool ReplaceRow(unsigned short kind, const KindAttr& row);
PLATFORM_API void ResetRows();

}  // namespace zentrel
