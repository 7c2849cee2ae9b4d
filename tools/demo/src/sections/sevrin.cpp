// One request of the contour elevation label command (the general twin of
// the DM one), as the host runs it: the user picks a contour that holds no
// elevation, types it, and picks where the label goes; the label is written
// on the contour, the elevation stored on the contour and the contour cut
// open under the label.
#include <string>

#include "Zentrel/testing.h"
#include "contourlabel/ids.h"
#include "drawing.h"
#include "section.h"

namespace demo {

bool Sevrin(Section& out) {
  using namespace contourlabel;
  host::Session s;
  zentrel::ResetCalls();
  ULONG contour = s.AddLine(PT(0, 0), PT(100, 0));
  s.AddLine(PT(0, 20), PT(100, 20));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Sevrin", "標高記入")) return false;
  s.Document().m_bPickFree = 0;
  out.Say("Page: height " + s.Control(kHeight).text + ", decimals " + s.Control(kDecimals).text + ", offset " +
          s.Control(kOffset).text + "; prompt \"" + std::string(s.Prompt()) + "\".");
  s.Click(kContour);
  s.PickElement(contour, PT(30, 5));
  out.Say("The lower contour picked at (30, 5); it holds no elevation, so the elevation field is active.");
  TypeValue(s, kElevation, "12.5");
  out.Say("Elevation 12.5 typed; prompt \"" + std::string(s.Prompt()) + "\".");
  s.PickPoint(PT(30, 5));
  out.Say("Position (30, 5) picked: the label is made.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  s.End();
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the label did not make its one step");

  out.Pictures("Before: two contours", out.Folder() / "before.svg",
               "After: \"12.50\" on the lower contour, the contour cut open under it", out.Folder() / "after.svg");
  out.Account("The contour elevation label command was started in the headless host. The user picked a "
              "contour without an elevation, typed 12.5 and picked the label's place: the command wrote "
              "\"12.50\" on the contour with the attributes of its generation kind, stored the elevation on "
              "the contour and cut the contour open under the label, all in one undo step. Closing the "
              "sheet wrote its settings back to the condition INI.");
  return true;
}

}  // namespace demo
