// What the drawing sections share: the drawing printed into a section, a
// text element added, the pictures and the INI of a run.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/drawing_view.h"
#include "host/session.h"
#include "section.h"

namespace demo {

// The current division's elements (with what `readers` add), one a line.
void ListElements(Section& out, UMBREL* drawing, const std::vector<host::ElementReader>& readers = {});

// The number of the drawing's current division.
ULONG CurrentDivision(UMBREL* drawing);

// A text of height 1.2 at `at` in the current division; its number.
ULONG AddText(host::Session& s, const PT& at, const char* text);

// The drawing of `s` written as <section folder>/<name>.svg; false (and the
// section failed) when it cannot be written.
bool Snapshot(Section& out, host::Session& s, const char* name);

// The undo steps of the run, one a line.
void SayUndoSteps(Section& out, host::Session& s);

// The condition INI of the session printed and shown on the page.
void ShowConditionIni(Section& out, host::Session& s);

// Loads lib<name>.so into `s`, names the command `proName` and starts it as
// the frame does; false (and the section failed) when it does not start.
bool StartCommand(Section& out, host::Session& s, const char* name, const char* proName, int subCommand = 0);

}  // namespace demo

namespace demo {

// A value typed into the control `id` and fixed with Enter, as a user does.
void TypeValue(host::Session& s, int id, const std::string& text);

// Rows of (distance, height) typed into the grid `grid` from its first row,
// each cell fixed with Enter.
void TypeGridRows(host::Session& s, int grid, const std::vector<std::pair<double, double>>& rows);

// A number as the user types it (up to 12 significant digits).
std::string Num(double v);

}  // namespace demo
