// Test controls of the Lumrel stand-in: the user's actions on a grid
// control. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Lumrel_testing); a deliverable never does.
//
// Keys and characters reach a grid through the focus (mfc::UserKey,
// mfc::UserChars) once it has it; a click gives it.
#pragma once

#include "Lumrel/gridctrl.h"
#include "win/export.h"

namespace lumrel {

// The user clicks cell (row, col) of the grid (Lumrel/gridctrl.h says what
// follows) and the posted messages are pumped. False when the grid has no
// window or is disabled or hidden.
PLATFORM_API bool UserClickCell(CLumrelGridCtrl& grid, int row, int col);

}  // namespace lumrel
