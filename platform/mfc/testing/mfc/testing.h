// Test controls of the mfc stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target mfc_testing); a deliverable never does.
#pragma once

#include <string>
#include <vector>

#include "mfc/app.h"
#include "win/export.h"

namespace mfc {

// Runs `app` in this process as AfxWinMain runs a program, on the command
// line `args` (the arguments after the program's name), and returns its exit
// code. Message boxes are recorded only, not written to standard error.
PLATFORM_API int RunApplication(CWinApp& app, const std::vector<std::string>& args);

}  // namespace mfc
