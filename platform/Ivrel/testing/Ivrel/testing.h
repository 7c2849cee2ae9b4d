// Test controls of the Ivrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Ivrel_testing); a deliverable never does.
#pragma once

#include <vector>

#include "Ivrel/dmgcmd.h"
#include "mfc/testing.h"
#include "win/export.h"
#include "win/messagebox.h"
#include "win/types.h"

namespace ivrel {

struct CodeEdit {
  int entry = 0;
  WORD classCode = 0;
  WORD figureDiv = 0;
};
// A script for a code-list dialog: for each edit, chooses the entry and
// types its code and figure division; sets the switch IDC_FLAG to `flag`
// (-1 leaves it); then presses `button` (IDOK or IDCANCEL).
PLATFORM_API mfc::ModalScript AnswerCodeList(std::vector<CodeEdit> edits, int flag = -1, int button = IDOK);

}  // namespace ivrel
