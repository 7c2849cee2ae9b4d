// Test controls of the Quorlin stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Quorlin_testing); a deliverable never does.
#pragma once

#include <string>
#include <vector>

#include "Quorlin/conta_pitch.h"
#include "mfc/testing.h"
#include "win/export.h"
#include "win/types.h"

namespace quorlin {

// One class of the pitch dialog as the user leaves it: the check box (-1
// leaves it) and the pitch typed (empty leaves it).
struct PitchEdit {
  int pitchClass = 0;  // 0..3
  int sw = -1;
  std::string pitch;
};
// A script for the dialog: makes the edits, then presses `button`.
PLATFORM_API mfc::ModalScript AnswerPitch(std::vector<PitchEdit> edits, int button = IDOK);

}  // namespace quorlin
