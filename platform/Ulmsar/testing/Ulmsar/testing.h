// Test controls of the Ulmsar stand-in. Only the headless host, tests,
// benchmarks, fuzzers and demos include this header (target Ulmsar_testing);
// a deliverable never does.
#pragma once

#include <string>
#include <vector>

#include "Ulmsar/ulmsar.h"
#include "win/export.h"

namespace ulmsar {

// The lines a program put out, in order, each prefixed by its kind
// ("line ", "header ", "error ").
PLATFORM_API std::vector<std::string> OutputLines(const CKUlmsar& prg);

}  // namespace ulmsar
