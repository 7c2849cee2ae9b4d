// One request of the DM catch-basin command, as the host runs it. The
// section builds a small drawing (two road edges, a ditch, a label),
// starts the command with its condition INI in a fresh folder, sets the box
// up as a user would (type with both diagonals, centred, 3 × 2, turned 15
// degrees), moves the cursor (the rubber box), types the placement point,
// then leaves the placement field empty, which ends the command. It prints
// what the command made and wrote, and writes the drawing before and after
// as SVG.
#include <cmath>
#include <filesystem>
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
#include "drawing.h"
#include "section.h"

namespace demo {
namespace {

using namespace basin;

constexpr char kProName[] = "DM枡";

}  // namespace

bool Ulvane(Section& out) {
  const std::string plugin = out.Library("Ulvane");
  std::error_code ec;
  fs::path iniFolder = out.Folder() / "ini";
  fs::create_directories(iniFolder, ec);
  if (ec) return out.Fail("cannot make " + iniFolder.string());

  host::Session s;
  s.SetConditionIni((iniFolder / "condition.ini").string());
  gelvar::SetKubunData(1, 2, 3);  // the host's accuracy, area and information classes

  // The drawing: two road edges, a ditch along the lower edge and its label.
  s.AddLine(PT(0, 0), PT(40, 0));
  s.AddLine(PT(0, 8), PT(40, 8));
  POLY ditch;
  for (PT p : {PT(0, -1.5), PT(16, -1.5), PT(20, 1.5), PT(40, 1.5)}) ditch.Add(p);
  s.AddPolyline(ditch);
  AddText(s, PT(24, 2.2), "側溝");
  fs::path before = out.Folder() / "before.svg", after = out.Folder() / "after.svg";
  if (!s.WriteSvg(before.string())) return out.Fail("cannot write " + before.string());
  out.Say("The drawing before:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});

  if (!s.LoadPlugin(plugin)) return out.Fail("cannot load " + plugin);
  s.SetCommand(kProName);
  if (s.Start() != 1 || s.ClientForm() == nullptr) return out.Fail("the command did not start");
  out.Say("");
  out.Say("SCREENEDIT gave 1; help context \"" + std::string(s.HelpManager().GetTop()->GetTitle()) + "\" pushed.");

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
  out.Say("Page: type \"" + s.Control(kType).text + "\", reference \"" + s.Control(kReference).text + "\", width " +
      s.Control(kWidth).text + ", height " + s.Control(kHeight).text + ", angle " + s.Control(kAngle).text);

  s.Click(kPlaceX);
  out.Say("Prompt: " + std::string(s.Prompt()));
  pendrel::ResetRecords();
  s.MoveCursor(PT(20, 0.5));
  int rubber = 0;
  for (const mfc::DcCall& c : s.DcCalls()) rubber += c.op == "LineTo" ? 1 : 0;
  out.Say("Cursor at (20, 0.5): the box follows it as " + std::to_string(rubber) + " rubber lines.");

  s.Type(kPlaceX, "20");
  s.PressEnter();
  s.Type(kPlaceY, "0");
  s.PressEnter();
  out.Say("Placement point (20, 0) typed.");
  out.Say("");
  out.Say("The drawing after (the edge and the ditch cut along the box, the box in one new group):");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});
  out.Say("");
  SayUndoSteps(out, s);

  s.Type(kPlaceX, "");
  s.PressEnter();
  out.Say(std::string("Empty placement: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!s.WriteSvg(after.string())) return out.Fail("cannot write " + after.string());

  out.Say("");
  out.Pictures("Before: two road edges, a ditch and its label", before,
               "After: the box placed at (20, 0), the edge and the ditch cut along it", after);
  ShowConditionIni(out, s);
  out.Say("Drawing before: " + before.string());
  out.Say("Drawing after:  " + after.string());
  out.Account("The catch-basin command was loaded in the headless host and started as the frame starts it. "
              "The user chose the type with both diagonals, the centre as reference point, a box of 3 by 2 "
              "turned 15 degrees, moved the cursor over the drawing (the box followed as a rubber outline) "
              "and typed the placement point. The command cut the elements under the box, made the box in "
              "one new group with a DM record on each line, titled the undo step and, when the placement "
              "field was left empty, ended and wrote its keys back to the condition INI.");
  return true;
}

}  // namespace demo
