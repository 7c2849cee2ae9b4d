// One request of the element-combine command, as the host runs it: a kerb
// drawn as two lines that meet at a corner, the first picked near the corner
// and the second picked as where the chain runs to; the two become one
// polyline at once. Enter with nothing picked ends the command.
#include <string>

#include "drawing.h"
#include "section.h"

namespace demo {

bool Dastrel(Section& out) {
  host::Session s;
  ULONG a = s.AddLine(PT(0, 0), PT(20, 0));
  ULONG b = s.AddLine(PT(20, 0), PT(20, 12));
  s.AddLine(PT(0, 4), PT(16, 4));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Dastrel", "要素結合")) return false;
  out.Say("Prompt: " + std::string(s.Prompt()));
  s.PickElement(a, PT(18, 0));
  out.Say("The lower line picked near the corner; prompt: " + std::string(s.Prompt()));
  s.PickElement(b, PT(20, 1));
  out.Say("The upright line picked: the chain runs to it and is combined.");
  for (const std::string& e : s.Errors()) out.Say("Error reported: " + e);
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  s.PressEnter();
  out.Say(std::string("Enter with nothing picked: the command ") + (s.Running() ? "is still running" : "ended") +
          ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the combine did not make its one step");

  out.Pictures("Before: a kerb of two lines meeting at a corner, and a line apart", out.Folder() / "before.svg",
               "After: the kerb one polyline", out.Folder() / "after.svg");
  out.Account("The element-combine command was started in the headless host. The user picked the lower line "
              "near its end at the corner, then the upright line it runs to: the two were combined into one "
              "polyline in one undo step titled by the command. Enter with nothing picked ended the command, "
              "which wrote its settings back to the condition INI.");
  return true;
}

}  // namespace demo
