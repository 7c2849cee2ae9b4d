// Test controls of the Umvar stand-in: the host's form folder, the user's
// answers to the form selection, and what was called. Only the headless
// host, tests, benchmarks, fuzzers and demos include this header (target
// Umvar_testing); a deliverable never does.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "win/export.h"

namespace umvar {

// The host's form folder (a native path); empty: none (no forms).
PLATFORM_API void SetFormFolder(const std::string& folder);
// The answer of the next FormSelectDlg (queued); without one the user
// confirms (1).
PLATFORM_API void ScriptFormSelect(int answer);
// The FormSelectDlg calls (kind, flag), in order.
PLATFORM_API std::vector<std::pair<int, int>> FormSelectCalls();
// How often FormGlobalStartNotCmp and FormGlobalEndNotCmp were called.
PLATFORM_API int GlobalStarts();
PLATFORM_API int GlobalEnds();
// Forgets the answers and the records (the folder stays).
PLATFORM_API void ResetRecords();

}  // namespace umvar
