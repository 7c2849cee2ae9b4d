// One request of the slope-symbol command, as the host runs it: below a road
// edge, the user types the symbol's first point, picks the second and types
// the apex; the command draws one slope symbol through the generation
// library. An empty first point ends the command.
#include <string>

#include "Zentrel/testing.h"
#include "commands/general/Jusmer/src/jusmer_ids.h"
#include "drawing.h"
#include "section.h"

namespace demo {

bool Jusmer(Section& out) {
  using namespace jusmer;
  host::Session s;
  zentrel::ResetCalls();
  s.AddLine(PT(-10, 0), PT(110, 0));
  s.AddLine(PT(-10, 100), PT(110, 100));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Jusmer", "NrCmd")) return false;
  out.Say("Prompt: " + std::string(s.Prompt()));
  TypeValue(s, PointX(0), "0");
  TypeValue(s, PointY(0), "0");
  out.Say("Point 1 typed: (0, 0); prompt: " + std::string(s.Prompt()));
  s.MoveCursor(PT(80, 5));
  s.PickPoint(PT(100, 0));
  out.Say("Point 2 picked at (100, 0); prompt: " + std::string(s.Prompt()));
  s.MoveCursor(PT(50, 100));
  TypeValue(s, PointX(2), "50");
  TypeValue(s, PointY(2), "100");
  out.Say("Point 3, the apex, typed: (50, 100).");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  s.Click(PointX(0));
  s.PressEnter();
  out.Say(std::string("An empty point 1: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the symbol did not make its one step");

  out.Pictures("Before: the top and the foot of a slope", out.Folder() / "before.svg",
               "After: one slope symbol between them", out.Folder() / "after.svg");
  out.Account("The slope-symbol command was started in the headless host. The user typed the first point of "
              "the base, picked the second (a rubber line followed the cursor) and typed the apex (the symbol "
              "followed the cursor meanwhile): the command had the generation library draw one symbol of "
              "short and long lines, in one generated group and one undo step. An empty first point ended "
              "the command, which wrote its type and gaps back to the condition INI.");
  return true;
}

}  // namespace demo
