// One request of the arrow command, as the host runs it: the user types the
// tip and the tail of an arrow pointing at a building's corner; the command
// draws the arrow's shaft and head in one group. An empty coordinate ends
// the command.
#include <string>

#include "Zentrel/testing.h"
#include "commands/general/Belvos/src/belvos_ids.h"
#include "drawing.h"
#include "section.h"

namespace demo {

bool Belvos(Section& out) {
  using namespace belvos;
  host::Session s;
  zentrel::ResetCalls();
  POLY house;
  for (PT p : {PT(0, 0), PT(10, 0), PT(10, 8), PT(0, 8)}) house.Add(p);
  s.AddPolyline(house, true);
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Belvos", "矢印")) return false;
  out.Say("Page: type \"" + s.Control(kType).text + "\", head size " + s.Control(kSize).text + ".");
  TypeValue(s, kTipX, "10");
  TypeValue(s, kTipY, "8");
  TypeValue(s, kTailX, "20");
  TypeValue(s, kTailY, "14");
  out.Say("Typed: tip (10, 8), tail (20, 14).");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  TypeValue(s, kTipX, "1");
  TypeValue(s, kTipY, "");
  out.Say(std::string("An empty coordinate: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1 || s.Running()) return out.Fail("the arrow did not make its one step");

  out.Pictures("Before: a building outline", out.Folder() / "before.svg",
               "After: an arrow pointing at its corner", out.Folder() / "after.svg");
  out.Account("The arrow command was started in the headless host. The user typed the arrow's tip and tail: "
              "the command drew the shaft and the half head of the default type and size in one generated "
              "group, in one undo step, and reset its points for the next arrow. An empty coordinate ended "
              "the command, which wrote its type and size back.");
  return true;
}

}  // namespace demo
