// Test controls of the Pelgrin stand-in: the host's field-book conditions.
// Only the headless host, tests, benchmarks, fuzzers and demos include this
// header (target Pelgrin_testing); a deliverable never does.
#pragma once

#include <optional>

#include "Pelgrin/pelgrin.h"
#include "win/export.h"

namespace pelgrin {

// The conditions of the host's current field book: GetCalJkn gives them;
// without (the start, ResetCalJkn) it keeps the caller's preset.
PLATFORM_API void SetCalJkn(const ShboCalJkn& jkn);
// Forgets the conditions, the failure and the record below.
PLATFORM_API void ResetCalJkn();
// The next GetCalJkn gives `code` (negative) and changes nothing.
PLATFORM_API void FailGetCalJkn(int code);
// The record as the last GetCalJkn received it, before it was filled.
PLATFORM_API std::optional<ShboCalJkn> LastPreset();

}  // namespace pelgrin
