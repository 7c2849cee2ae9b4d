// One request of the DM contour elevation label command, as the host runs it:
// the user picks a DM contour that carries its elevation, then the label's
// place beside it; the command writes the elevation as a DM text on the
// contour and cuts the contour's gap under it, in one undo step.
#include <memory>
#include <string>
#include <vector>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Halpric/dm_ext.h"
#include "commands/twins/contourlabel/include/contourlabel/ids.h"
#include "drawing.h"
#include "host/drawing_view_dm.h"
#include "section.h"

namespace demo {

namespace {

// A polyline through `pts` made a DM contour (code 5101) whose attribute,
// and so its contour data, is `elevation`; its number, or UMBREL_NONE.
ULONG AddContour(host::Session& s, const std::vector<PT>& pts, double elevation) {
  ULONG no = s.AddPolyline(POLY(pts.data(), static_cast<int>(pts.size())));
  std::unique_ptr<UMBRELELM> line(CreateElmObj(s.Drawing(), no));
  CDMElementRec record;
  record.classCode = 5101;
  record.attribute = elevation;
  return line && SetDM_ExtElm(s.Drawing(), line.get(), &record) != 0xFFFFFFFFu ? no : UMBREL_NONE;
}

}  // namespace

bool Pallow(Section& out) {
  using namespace contourlabel;
  out.Account("The DM contour elevation label command was started in the headless host. The user picked a DM "
              "contour that carries its elevation (the page showed it) and then the label's place: the command "
              "wrote the elevation with two decimals as a DM text along the contour and cut the contour's gap "
              "under the label, in one undo step. Ending the command wrote its settings back to the condition "
              "INI.");
  host::Session s;
  gelvar::SetKubunData(3, 4, 5);  // the host's accuracy, area and information classes
  ULONG contour = AddContour(s, {PT(0, 0), PT(40, 6), PT(100, 4)}, 12.5);
  if (contour == UMBREL_NONE) return out.Fail("the contour could not be made");
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});

  if (!StartCommand(out, s, "Pallow", "DM標高記入")) return false;
  out.Say("Prompt: " + std::string(s.Prompt()));
  s.Click(kContour);
  s.PickElement(contour, PT(60, 8));
  out.Say("Contour picked at (60, 8): elevation " + std::string(s.Control(kElevation).text) + "; prompt: " +
          std::string(s.Prompt()));
  s.MoveCursor(PT(60, 8));
  s.PickPoint(PT(60, 8));
  out.Say("Label place picked at (60, 8): the label is written on the contour.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing(), {host::DmRecordReader(), host::TextRecordReader()});
  SayUndoSteps(out, s);
  if (!Snapshot(out, s, "after")) return false;
  s.End();
  out.Say("The command ended.");
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the label did not make its one step");

  out.Pictures("Before: a DM contour at 12.5 m", out.Folder() / "before.svg",
               "After: its label 12.50 on the contour, the contour cut under it", out.Folder() / "after.svg");
  return true;
}

}  // namespace demo
