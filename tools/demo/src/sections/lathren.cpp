// One request of the trim command, as the host runs it: a road edge and a
// crossing footpath, the footpath picked as the cutting line and the part of
// the edge beyond it picked to be cut away; the frame's Enter with nothing
// held ends the command.
#include <string>

#include "commands/edit/Lathren/src/lathren_ids.h"
#include "drawing.h"
#include "section.h"

namespace demo {

bool Lathren(Section& out) {
  using namespace lathren;
  host::Session s;
  ULONG edge = s.AddLine(PT(0, 0), PT(30, 0));
  ULONG path = s.AddLine(PT(18, -6), PT(18, 6));
  s.AddLine(PT(0, 8), PT(30, 8));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());
  s.Document().m_bPickFree = 1;

  if (!StartCommand(out, s, "Lathren", "トリミング")) return false;
  s.Click(kCuttingEdit);
  out.Say("Prompt: " + std::string(s.Prompt()));
  s.PickPiece(path, PT(18, 3));
  out.Say("The footpath picked as the cutting line; prompt: " + std::string(s.Prompt()));
  s.PickPiece(edge, PT(25, 0));
  out.Say("The edge picked at (25, 0), beyond the crossing: the part is cut away.");
  for (const std::string& e : s.Errors()) out.Say("Error reported: " + e);
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  s.PressEnter();
  out.Say(std::string("Enter with nothing held: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1 || s.Running()) return out.Fail("the trim did not make its one step");

  out.Pictures("Before: two road edges and a footpath crossing the lower one", out.Folder() / "before.svg",
               "After: the lower edge trimmed at the footpath", out.Folder() / "after.svg");
  out.Account("The trim command was started in the headless host. The user picked the footpath as the "
              "cutting line, then the part of the lower edge beyond it: the edge now ends at the crossing, "
              "in one undo step titled by the element's kind. Enter with nothing held ended the command, "
              "which wrote its multi-pick switch back to the condition INI.");
  return true;
}

}  // namespace demo
