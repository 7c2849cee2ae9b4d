// Test controls of the win stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target win_testing); a deliverable never does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win/export.h"
#include "win/types.h"

namespace win {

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
