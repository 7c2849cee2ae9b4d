// Test controls of the win stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target win_testing); a deliverable never does.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "win/clock.h"
#include "win/export.h"
#include "win/messagebox.h"
#include "win/types.h"

namespace win {

// Message boxes and beeps (win/messagebox.h).
struct MessageBoxRecord {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
  int answer;  // what the call returned
};

// Queues an answer for the next message box that has none (first in, first
// out). Any int may be scripted, 0 (the failure result) included.
PLATFORM_API void ScriptMessageBoxAnswer(int answer);
// The answer of an unscripted box of this type.
PLATFORM_API int DefaultMessageBoxAnswer(UINT type);
// Every box since the last reset, in call order.
PLATFORM_API std::vector<MessageBoxRecord> MessageBoxRecords();
// The types of every beep since the last reset, in call order.
PLATFORM_API std::vector<UINT> BeepRecords();
// Forgets the records, the beeps and the answers not used yet.
PLATFORM_API void ResetMessageBoxes();

// The clock (win/clock.h).
// Stops the clock at `now` (milliseconds 0).
PLATFORM_API void SetClock(std::time_t now);
// Stops the clock at the instant whose local time is `local` (its day of the
// week is not read); GetLocalTime then gives `local` back with the right day
// of the week. False when `local` is not a valid time; the clock is then
// unchanged.
PLATFORM_API bool SetLocalClock(const SYSTEMTIME& local);
// Runs with the system clock again.
PLATFORM_API void ResetClock();

}  // namespace win
