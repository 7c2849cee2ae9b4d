// One request of the catch-basin command (the general twin of the DM one),
// as the host runs it: with its settings in the condition INI (the type
// with both diagonals, centred, 4 by 2), a box is placed on a ditch by its
// typed point; the ditch is cut under it. An empty placement ends the
// command.
#include <string>

#include "Zentrel/testing.h"
#include "basin/ids.h"
#include "drawing.h"
#include "section.h"
#include "win/profile.h"

namespace demo {

bool Yeltis(Section& out) {
  using namespace basin;
  host::Session s;
  zentrel::ResetCalls();
  for (auto [key, value] : {std::pair{"Kind", "2"}, {"Pos", "4"}, {"SizeX", "4"}, {"SizeY", "2"}}) {
    WritePrivateProfileStringA("枡", key, value, s.ConditionIni().c_str());
  }
  s.AddLine(PT(0, 10), PT(20, 10));
  s.AddLine(PT(0, 14), PT(20, 14));
  AddText(s, PT(14, 10.5), "側溝");
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Yeltis", "枡")) return false;
  out.Say("Page: type \"" + s.Control(kType).text + "\", reference \"" + s.Control(kReference).text + "\", width " +
          s.Control(kWidth).text + ", height " + s.Control(kHeight).text + ".");
  s.Click(kPlaceX);
  s.MoveCursor(PT(9, 10));
  TypeValue(s, kPlaceX, "10");
  TypeValue(s, kPlaceY, "10");
  out.Say("Placement point (10, 10) typed.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  TypeValue(s, kPlaceX, "");
  out.Say(std::string("Empty placement: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1 || s.Running()) return out.Fail("the box did not make its one step");

  out.Pictures("Before: a ditch's two edges and its label", out.Folder() / "before.svg",
               "After: a box of 4 by 2 with both diagonals on the lower edge, the edge cut under it",
               out.Folder() / "after.svg");
  out.Account("The catch-basin command was started in the headless host with its settings in the condition "
              "INI. The user typed the placement point: the command cut the edge under the box (the label "
              "is left as it is), made the box's six lines in one generated group with the attributes of "
              "their generation kind, and titled the undo step. An empty placement ended the command, which "
              "wrote its keys back.");
  return true;
}

}  // namespace demo
