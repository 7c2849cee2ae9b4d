// One request of the DM cross-section drawing command, as the host runs it:
// the user types the section's name, its ground height, one row of the left
// and of the right grid and the datum level, then the placement point; the
// command draws the cross-section as DM elements in one group. Leaving the
// placement empty ends the command.
#include <string>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "commands/twins/crosssection/include/crosssection/ids.h"
#include "drawing.h"
#include "host/drawing_view_dm.h"
#include "section.h"

namespace demo {

bool Nerith(Section& out) {
  using namespace crosssection;
  host::Session s;
  gelvar::SetKubunData(3, 4, 5);  // the host's accuracy, area and information classes
  s.AddLine(PT(80, 45), PT(120, 45));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Nerith", "DM横断作図")) return false;
  TypeValue(s, kName, "No.1");
  TypeValue(s, kGroundHeight, "10.2");
  TypeGridRows(s, kLeftGrid, {{5.0, 10.0}});
  TypeGridRows(s, kRightGrid, {{3.0, 9.5}});
  TypeValue(s, kDl, "8");
  out.Say("Typed: name No.1, ground height 10.2, left row (5, 10), right row (3, 9.5), datum level 8.");
  TypeValue(s, kPlaceX, "100");
  TypeValue(s, kPlaceY, "50");
  out.Say("Placement point (100, 50) typed: the cross-section is drawn.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing(), {host::DmRecordReader(), host::TextRecordReader()});
  SayUndoSteps(out, s);
  TypeValue(s, kPlaceX, "");
  out.Say(std::string("An empty placement: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the cross-section did not make its one step");

  out.Pictures("Before: a reference line", out.Folder() / "before.svg",
               "After: cross-section No.1 with its ground lines, datum line, centre line and texts",
               out.Folder() / "after.svg");
  out.Account("The DM cross-section drawing command was started in the headless host. The user typed the "
              "section's name and ground height, a row of distance and height into the left and the right "
              "grid, the datum level and the placement point: the command drew the ground lines, the datum "
              "line, the centre line, the name and the datum values as DM elements in one new group and "
              "one undo step. Leaving the placement empty ended the command, which wrote its settings back "
              "to the condition INI.");
  return true;
}

}  // namespace demo
