// Test controls of the Nolvar stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Nolvar_testing); a deliverable never does.
#pragma once

#include <vector>

#include "win/export.h"
#include "win/types.h"

namespace nolvar {

// The next opening of the list: the user chooses `code`, or cancels.
// Answers are used in the order scripted.
PLATFORM_API void ScriptChoice(DWORD code);
PLATFORM_API void ScriptCancel();

// One opening: the parent's window and the code it was opened on, the
// answer (nonzero chosen) and the code it left.
struct Opening {
  HWND parent = nullptr;
  DWORD code = 0;
  int result = 0;
  DWORD chosen = 0;
};
PLATFORM_API std::vector<Opening> Openings();

// Forgets the openings and the answers not used.
PLATFORM_API void Reset();

}  // namespace nolvar
