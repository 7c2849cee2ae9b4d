// Test controls of the Gelvar stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Gelvar_testing); a deliverable never does.
#pragma once

#include "Gelvar/kubun.h"
#include "mfc/testing.h"
#include "win/export.h"
#include "win/types.h"

namespace gelvar {

// Host: sets the values, as a user's earlier choice.
PLATFORM_API void SetKubunData(WORD accuracy, WORD areaClass, WORD infoClass);
// A script for the dialog: types the three values and presses OK.
PLATFORM_API mfc::ModalScript AnswerKubun(WORD accuracy, WORD areaClass, WORD infoClass);

}  // namespace gelvar
