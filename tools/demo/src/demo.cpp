// The main job: one request of the DM catch-basin command, as the host runs
// it. The demo builds a small drawing (two road edges, a ditch, a label),
// starts the command with its condition INI in a fresh folder, sets the box
// up as a user would (type with both diagonals, centred, 3 × 2, turned 15
// degrees), moves the cursor (the rubber box), types the placement point,
// then leaves the placement field empty, which ends the command. It prints
// what the command made and wrote, and writes the drawing before and after
// as SVG.
//
//   ulvane_demo <output folder> <path of libUlvane.so>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Rastel/button.h"
#include "Rastel/testing.h"
#include "basin/ids.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "win/cp932.h"

namespace {

namespace fs = std::filesystem;
using namespace basin;

constexpr char kProName[] = "DM枡";

// Texts of the system are CP932; the terminal reads UTF-8.
void Say(const std::string& line) { std::cout << cp932::ToUtf8(line) << '\n'; }

// The current division's elements with their DM records, indented.
void ListElements(UMBREL* u) {
  std::istringstream lines(host::Print(host::ViewDrawing(u, {host::DmRecordReader()}).Elements(), "  "));
  for (std::string line; std::getline(lines, line);) Say(line);
}

ULONG CurrentDivision(UMBREL* u) {
  UMBRELROOT root(u);
  return root.GetCurDivisionNo();
}

ULONG AddText(UMBREL* u, const PT& at, const char* text) {
  UMBRELDIVISION division(u, CurrentDivision(u), UMBREL_NONE, nullptr);
  DELM_STR str(u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR s;
  s.org = at;
  s.height = 1.2;
  s.text = text;
  str.SetGStr(0, s);
  return division.Append(&str, -1);
}

bool Fail(const std::string& why) {
  Say("demo: " + why);
  return false;
}

bool Run(const fs::path& out, const std::string& plugin) {
  std::error_code ec;
  fs::create_directories(out, ec);
  fs::path iniFolder = out / "ini";
  fs::remove_all(iniFolder, ec);
  fs::create_directories(iniFolder, ec);
  if (ec) return Fail("cannot make " + iniFolder.string());

  host::Session s;
  s.SetConditionIni((iniFolder / "condition.ini").string());
  gelvar::SetKubunData(1, 2, 3);  // the host's accuracy, area and information classes

  // The drawing: two road edges, a ditch along the lower edge and its label.
  s.AddLine(PT(0, 0), PT(40, 0));
  s.AddLine(PT(0, 8), PT(40, 8));
  POLY ditch;
  for (PT p : {PT(0, -1.5), PT(16, -1.5), PT(20, 1.5), PT(40, 1.5)}) ditch.Add(p);
  s.AddPolyline(ditch);
  AddText(s.Drawing(), PT(24, 2.2), "側溝");
  fs::path before = out / "before.svg", after = out / "after.svg";
  if (!s.WriteSvg(before.string())) return Fail("cannot write " + before.string());
  Say("The drawing before:");
  ListElements(s.Drawing());

  if (!s.LoadPlugin(plugin)) return Fail("cannot load " + plugin);
  s.SetCommand(kProName);
  if (s.Start() != 1 || s.ClientForm() == nullptr) return Fail("the command did not start");
  Say("");
  Say("SCREENEDIT gave 1; help context \"" + std::string(s.HelpManager().GetTop()->GetTitle()) + "\" pushed.");

  // The user sets the box up.
  rastel::ScriptPick(2);
  s.Click(kType);
  s.Choose(kReference, 4);
  s.Type(kWidth, "3");
  s.PressEnter();
  s.Type(kHeight, "2");
  s.PressEnter();
  s.Type(kAngle, "15");
  s.PressEnter();
  Say("Page: type \"" + s.Control(kType).text + "\", reference \"" + s.Control(kReference).text + "\", width " +
      s.Control(kWidth).text + ", height " + s.Control(kHeight).text + ", angle " + s.Control(kAngle).text);

  s.Click(kPlaceX);
  Say("Prompt: " + std::string(s.Prompt()));
  pendrel::ResetRecords();
  s.MoveCursor(PT(20, 0.5));
  int rubber = 0;
  for (const mfc::DcCall& c : s.DcCalls()) rubber += c.op == "LineTo" ? 1 : 0;
  Say("Cursor at (20, 0.5): the box follows it as " + std::to_string(rubber) + " rubber lines.");

  s.Type(kPlaceX, "20");
  s.PressEnter();
  s.Type(kPlaceY, "0");
  s.PressEnter();
  Say("Placement point (20, 0) typed.");
  Say("");
  Say("The drawing after (the edge and the ditch cut along the box, the box in one new group):");
  ListElements(s.Drawing());
  Say("");
  for (const KUndoStep& step : s.UndoSteps()) {
    Say("Undo step " + std::to_string(step.number) + ": \"" + step.title + "\"");
  }

  s.Type(kPlaceX, "");
  s.PressEnter();
  Say(std::string("Empty placement: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!s.WriteSvg(after.string())) return Fail("cannot write " + after.string());

  Say("");
  Say("The condition INI written back (" + s.ConditionIni() + "):");
  std::ifstream ini(s.ConditionIni(), std::ios::binary);
  for (std::string line; std::getline(ini, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Say("  " + line);
  }
  Say("");
  Say("Drawing before: " + fs::absolute(before).string());
  Say("Drawing after:  " + fs::absolute(after).string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: ulvane_demo <output folder> <path of libUlvane.so>\n";
    return 2;
  }
  try {
    return Run(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "demo: " << e.what() << '\n';
    return 1;
  }
}
