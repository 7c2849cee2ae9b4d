// Test controls of the win stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target win_testing); a deliverable never does.
#pragma once

#include <string_view>

#include "win/export.h"

namespace win {

// Failure on demand for the file layer: from now on `path` and everything
// inside it are closed to this process, whoever it runs as. FileReadable is
// false, OpenFile gives NULL (errno EACCES), CreateTempFolder fails when the
// temporary folder is closed, and the profile functions can neither read nor
// write a file there. FileExists and DirectoryExists still see what is there.
// An empty path opens everything again.
PLATFORM_API void DenyAccess(std::string_view path);

}  // namespace win
