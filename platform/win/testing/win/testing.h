// Test controls of the win stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target win_testing); a deliverable never does.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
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

// Files (win/files.h).
// Failure on demand for the file layer: from now on `path` and everything
// inside it are closed to this process, whoever it runs as. FileReadable is
// false, OpenFile gives NULL (errno EACCES), CreateTempFolder fails when the
// temporary folder is closed, and the profile functions can neither read nor
// write a file there. FileExists and DirectoryExists still see what is there.
// An empty path opens everything again.
PLATFORM_API void DenyAccess(std::string_view path);

// Processes (win/process.h): every start asked for, in order, whether it
// started or not.
struct ProcessStart {
  std::vector<std::string> args;
  DWORD flags = 0;       // creation flags
  DWORD startFlags = 0;  // STARTUPINFOA::dwFlags
  WORD showWindow = 0;   // STARTUPINFOA::wShowWindow
  bool started = false;
};
PLATFORM_API std::vector<ProcessStart> ProcessStarts();
// While set, every start fails as a missing program would (it is recorded).
PLATFORM_API void FailProcessStarts(bool fail);
// Forgets the records and the failure.
PLATFORM_API void ResetProcessStarts();

// Named mutexes (win/mutex.h): the lock folder of this process and of every
// process it starts from now on (empty: the default folder again). The
// folder is used as given; one that does not exist makes CreateMutexA fail.
PLATFORM_API void SetLockFolder(std::string_view folder);
// While set, CreateMutexA returns NULL (ERROR_ACCESS_DENIED).
PLATFORM_API void FailMutexCreation(bool fail);

}  // namespace win
