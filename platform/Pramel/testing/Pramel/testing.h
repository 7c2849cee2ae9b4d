// Test controls of the Pramel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Pramel_testing); a deliverable never does.
// Each showing is recorded as "RoadZumen_CreateDlg" with the road group's
// calls (Xemrel/testing.h): parent, data and the four further arguments.
#pragma once

#include <functional>
#include <vector>

#include "Pramel/zumen_dialog.h"
#include "Xemrel/testing.h"
#include "win/export.h"

namespace pramel {

// The user of the next showing: acts on the records and gives the
// dialog's result. Scripts are used in the order given.
PLATFORM_API void ScriptDialog(std::function<int(ROADZUDAT& data)> user);

// The records of each showing as they were shown.
PLATFORM_API std::vector<std::vector<PramelData>> Shown();

// Forgets the showings and the scripts not used.
PLATFORM_API void Reset();

}  // namespace pramel
