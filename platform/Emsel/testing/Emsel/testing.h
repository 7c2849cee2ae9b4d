// Test controls of the Emsel stand-in: the user's script, the user's actions
// on the dialog, and the records. Only the headless host, tests, benchmarks,
// fuzzers and demos include this header (target Emsel_testing); a deliverable
// never does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Emsel/emsel.h"
#include "win/export.h"
#include "win/types.h"

namespace emsel {

// Called by every Peek with the dialog and the number of that Peek (1 the
// first since ResetRecords); it acts as the user (PressStop, SetPause, or any
// action of mfc/headless.h) and returns true to be called again by the next
// Peek, false when it is done.
using Script = std::function<bool(Emsel& dialog, int peek)>;
PLATFORM_API void SetScript(Script script);

// The user's actions on a dialog: a click on "中止"; the pause switch set to
// `on` (a click when it is not so already). False when the control cannot be
// clicked (no window, disabled).
PLATFORM_API bool PressStop(Emsel& dialog);
PLATFORM_API bool SetPause(Emsel& dialog, bool on);

// One SetMessage.
struct Message {
  std::string text;
  ULONGLONG done = 0;
  ULONGLONG total = 0;
};
PLATFORM_API std::vector<Message> Messages();
// What happened, in order: "Create", "Peek <n>", "Stop", "Release" (the
// user released the pause with no script left), "~Emsel".
PLATFORM_API std::vector<std::string> Events();
PLATFORM_API int PeekCount();
// Emsel objects alive.
PLATFORM_API int LiveDialogs();
// Forgets the records and the script.
PLATFORM_API void ResetRecords();

}  // namespace emsel
