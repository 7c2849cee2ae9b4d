/*
 * Helpers that drive a host::Session and report into a Section. StartCommand loads a plug-in and
 * opens its form, after which TypeValue and TypeGridRows can enter values; the others print or
 * save what the session holds. Those that return bool pass failures through Section::Fail, so a
 * caller can simply return false.
 */
#include "drawing.h"

#include <fstream>
#include <sstream>

namespace demo {

void ListElements(Section& out, UMBREL* drawing, const std::vector<host::ElementReader>& readers) {
  std::istringstream lines(host::Print(host::ViewDrawing(drawing, readers).Elements(), "  "));
  for (std::string line; std::getline(lines, line);) out.Say(line);
}

ULONG CurrentDivision(UMBREL* drawing) {
  UMBRELROOT root(drawing);
  return root.GetCurDivisionNo();
}

ULONG AddText(host::Session& s, const PT& at, const char* text) {
  UMBRELDIVISION division(s.Drawing(), CurrentDivision(s.Drawing()), UMBREL_NONE, nullptr);
  DELM_STR str(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR t;
  t.org = at;
  t.height = 1.2;
  t.text = text;
  str.SetGStr(0, t);
  return division.Append(&str, -1);
}

bool Snapshot(Section& out, host::Session& s, const char* name) {
  fs::path file = out.Folder() / (std::string(name) + ".svg");
  return s.WriteSvg(file.string()) ? true : out.Fail("cannot write " + file.string());
}

void SayUndoSteps(Section& out, host::Session& s) {
  if (s.UndoSteps().empty()) out.Say("No undo step.");
  for (const KUndoStep& step : s.UndoSteps()) {
    out.Say("Undo step " + std::to_string(step.number) + ": \"" + step.title + "\"");
  }
}

void ShowConditionIni(Section& out, host::Session& s) {
  out.Say("The condition INI written back (" + s.ConditionIni() + "):");
  // Binary mode leaves the CR of a CRLF line in place; getline removes only the LF, so the loop
  // strips the CR itself.
  std::ifstream ini(s.ConditionIni(), std::ios::binary);
  for (std::string line; std::getline(ini, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.Say("  " + line);
  }
  out.Printed("The condition INI written back", s.ConditionIni());
}

bool StartCommand(Section& out, host::Session& s, const char* name, const char* proName, int subCommand) {
  if (!s.LoadPlugin(out.Library(name))) return out.Fail("cannot load " + out.Library(name) + ": " + s.Failure());
  s.SetCommand(proName, subCommand);
  // A start result of 1 is not enough: the callers go on to use the form's controls, so it must
  // exist too.
  if (s.Start() != 1 || s.ClientForm() == nullptr) return out.Fail("the command did not start");
  out.Say(std::string("SCREENEDIT gave 1; the condition sheet is open (") + name + ").");
  return true;
}

}  // namespace demo

namespace demo {

void TypeValue(host::Session& s, int id, const std::string& text) {
  s.Type(id, text);
  s.PressEnter();
}

void TypeGridRows(host::Session& s, int grid, const std::vector<std::pair<double, double>>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Grid rows and columns count from 1, so rows[0] goes to row 1, column 1.
    s.ClickCell(grid, static_cast<int>(i) + 1, 1);
    s.TypeText(Num(rows[i].first));
    s.PressEnter();
    // Typed without another click, so this relies on Enter having moved to the next cell of the
    // row.
    s.TypeText(Num(rows[i].second));
    s.PressEnter();
  }
}

std::string Num(double v) {
  std::ostringstream out;
  // The default of 6 digits would turn 1234567.891 into 1.23457e+06; with 12 it stays as it is,
  // and 1.50 still prints as 1.5.
  out.precision(12);
  out << v;
  return out.str();
}

}  // namespace demo
