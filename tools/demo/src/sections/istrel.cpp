// One request of the DM stairs command, as the host runs it: beside a path,
// the user picks the start point, the direction point and the area point of
// the stairs; the command fills the frame with steps and, on Enter in the
// step count, makes them as DM elements in one group. An empty start point
// ends the command.
#include <string>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "commands/dm/Istrel/src/istrel_ids.h"
#include "drawing.h"
#include "host/drawing_view_dm.h"
#include "section.h"
#include "win/profile.h"

namespace demo {

bool Istrel(Section& out) {
  using namespace istrel;
  host::Session s;
  gelvar::SetKubunData(3, 4, 5);  // the host's accuracy, area and information classes
  s.AddLine(PT(-6, -1), PT(16, -1));
  s.AddLine(PT(-6, 4), PT(16, 4));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  // A pitch of 1 between the steps, kept in the command's condition INI.
  WritePrivateProfileStringA("DM階段", "Pitch", "1", s.ConditionIni().c_str());
  if (!StartCommand(out, s, "Istrel", "DM階段")) return false;
  s.Click(kStartX);
  out.Say("Prompt: " + std::string(s.Prompt()));
  s.PickPoint(PT(0, 0));
  out.Say("Start point picked at (0, 0); prompt: " + std::string(s.Prompt()));
  s.MoveCursor(PT(4, 2));
  s.PickPoint(PT(10, 0));
  out.Say("Direction point picked at (10, 0); prompt: " + std::string(s.Prompt()));
  s.MoveCursor(PT(4, 3));
  s.PickPoint(PT(4, 3));
  out.Say("Area point picked at (4, 3): along " + std::string(s.Control(kAlong).text) + ", across " +
          std::string(s.Control(kAcross).text) + ", " + std::string(s.Control(kCount).text) + " steps.");
  s.PressEnter();
  out.Say("Enter on the step count: the stairs are made.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});
  SayUndoSteps(out, s);
  TypeValue(s, kStartX, "");
  out.Say(std::string("An empty start point: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the stairs did not make their one step");

  out.Pictures("Before: the two edges of a path", out.Folder() / "before.svg",
               "After: stairs of four steps between them", out.Folder() / "after.svg");
  out.Account("The DM stairs command was started in the headless host. The user picked the start point, the "
              "direction point and the area point (rubber lines and the frame followed the cursor); the page "
              "worked out the frame's sizes and the steps that fill it, and Enter on the step count made the "
              "frame, the step lines and their marks as DM elements with their classification codes, in one "
              "new group and one undo step. An empty start point ended the command, which wrote its keys "
              "back to the condition INI.");
  return true;
}

}  // namespace demo
