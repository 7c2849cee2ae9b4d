// One request of the spot-elevation command, as the host runs it: beside a
// road, the user types the point, its elevation and the position of the text
// (9: upper right); the command draws the mark and the value's integer and
// decimal parts as texts, each carrying the elevation. An empty placement
// ends the command.
#include <string>

#include "Zentrel/testing.h"
#include "commands/general/Zobren/src/zobren_ids.h"
#include "drawing.h"
#include "host/drawing_view.h"
#include "section.h"
#include "win/profile.h"

namespace demo {

bool Zobren(Section& out) {
  using namespace zobren;
  host::Session s;
  zentrel::ResetCalls();
  for (auto [key, value] : {std::pair{"Size1", "3"}, {"Size2", "2"}, {"MSize", "1"}, {"Keta", "2"}, {"Mark", "1"}}) {
    WritePrivateProfileStringA("標高", key, value, s.ConditionIni().c_str());
  }
  s.AddLine(PT(90, 45), PT(120, 45));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Zobren", "標高")) return false;
  TypeValue(s, kPlaceX, "100");
  TypeValue(s, kPlaceY, "50");
  TypeValue(s, kElevation, "123.45");
  TypeValue(s, kPosition, "9");
  out.Say("Typed: point (100, 50), elevation 123.45, position 9.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing(), {host::TextRecordReader()});
  SayUndoSteps(out, s);
  TypeValue(s, kPlaceX, "");
  out.Say(std::string("Empty placement: the command ") + (s.Running() ? "is still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1 || s.Running()) return out.Fail("the spot elevation did not make its one step");

  out.Pictures("Before: a road edge", out.Folder() / "before.svg",
               "After: the spot elevation 123.45 with its mark, the integer part and the decimals",
               out.Folder() / "after.svg");
  out.Account("The spot-elevation command was started in the headless host with text sizes, two decimals and "
              "the mark set in the condition INI. The user typed the point, the elevation and the text's "
              "position: the command drew the mark and the two texts (\"123\" and \".45\") in one generated "
              "group, each element carrying the elevation as its contour data, in one undo step. An empty "
              "placement ended the command.");
  return true;
}

}  // namespace demo
