// Test controls of the Corrin stand-in: what a sheet was bound to. Only the
// headless host, tests, benchmarks, fuzzers and demos include this header
// (target Corrin_testing); a deliverable never does.
#pragma once

#include "Corrin/gpspartdlg.h"
#include "win/export.h"

namespace corrin {

struct Binding {
  CFalvor* db = nullptr;
  PartData* data = nullptr;
  int flags = 0;
  int count = 0;  // how often it was bound
};

PLATFORM_API Binding GetBinding(const CGpsPartNurvel& sheet);

}  // namespace corrin
