// Test controls of the Nurvel stand-in: the host's template folder. Only
// the headless host, tests, benchmarks, fuzzers and demos include this header
// (target Nurvel_testing); a deliverable never does.
#pragma once

#include <string>

#include "Lumrel/testing.h"
#include "win/export.h"

namespace nurvel {

// The folder plain template names are looked up in (Nurvel/template.h);
// empty: the current folder.
PLATFORM_API void SetTemplateFolder(const std::string& folder);
PLATFORM_API std::string TemplateFolder();

}  // namespace nurvel
