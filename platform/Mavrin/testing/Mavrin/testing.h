// Test controls of the Mavrin stand-in: failure on demand and the user's
// press of a tool button. Only the headless host, tests, benchmarks,
// fuzzers and demos include this header (target Mavrin_testing); a
// deliverable never does.
#pragma once

#include "Mavrin/mavrindlg.h"
#include "win/export.h"

namespace mavrin {

// The next CMavrinDlg::Create refuses.
PLATFORM_API void FailNextCreate();
// The user presses the tool button `id`: false when it is not on the bar
// or the window does not exist.
PLATFORM_API bool PressToolButton(CMavrinDlg& dialog, UINT id);

}  // namespace mavrin
