// Test controls of the Bormel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Bormel_testing); a deliverable never does.
#pragma once

#include <string>
#include <vector>

#include "win/export.h"

namespace bormel {

// Where the condition INI is (the host's setting, Bormel_GetJknIniFileName).
PLATFORM_API void SetJknIniFileName(const char* path);
// The errors shown through CKCadForm::ReportError, in order.
PLATFORM_API std::vector<std::string> ReportedErrors();
PLATFORM_API void ResetReportedErrors();

}  // namespace bormel
