// One request of the revise-line command, as the host runs it (sub-command
// 1: to a target line): a kerb line that stops short of a wall, picked near
// its end, then the wall picked as the target; the line's end moves onto the
// wall. Enter with nothing picked ends the command.
#include <string>

#include "commands/edit/Mossel/src/mossel_ids.h"
#include "drawing.h"
#include "section.h"

namespace demo {

bool Mossel(Section& out) {
  using namespace mossel;
  host::Session s;
  ULONG kerb = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG wall = s.AddLine(PT(15, -5), PT(15, 5));
  s.AddLine(PT(0, 3), PT(8, 3));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  const char* names[3] = {"線修正-目標線", "線修正-延長距離", "線修正-全体長"};
  for (int id = 1; id <= 3; ++id) s.SetCommandName(id, names[id - 1]);
  if (!StartCommand(out, s, "Mossel", "線修正", 1)) return false;
  out.Say("Prompt: " + std::string(s.Prompt()));
  s.PickPiece(kerb, PT(9, 0));
  out.Say("The kerb picked near its end at (9, 0); prompt: " + std::string(s.Prompt()));
  s.PickPiece(wall, PT(15, 2));
  out.Say("The wall picked as the target.");
  for (const std::string& e : s.Errors()) out.Say("Error reported: " + e);
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  s.PressEnter();
  out.Say(std::string("Enter with nothing picked: the command ") + (s.Running() ? "is still running" : "ended") +
          ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1 || s.Running()) return out.Fail("the revision did not make its one step");

  out.Pictures("Before: a kerb line stopping short of a wall", out.Folder() / "before.svg",
               "After: the kerb's end moved onto the wall", out.Folder() / "after.svg");
  out.Account("The revise-line command was started from its menu entry for revising to a target line. The "
              "user picked the kerb near the end to revise, then the wall: the end moved to the crossing with "
              "the wall in one undo step. Enter with nothing picked ended the command, which wrote its mode, "
              "multi-pick switch and lengths back to the condition INI.");
  return true;
}

}  // namespace demo
