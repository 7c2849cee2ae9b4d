// The generation library as a host program calls it: on one drawing, a
// square hatched (MakeHat, after HatCalcPtoN gives the number of lines for
// the pitch), a cliff chain marked (MakeGake) and a band filled with a row of
// slope symbols (GetNrsNum gives how many fit, MakeNrs draws them). Each run
// adds one group to the current division.
#include <string>
#include <vector>

#include "Gorvane/gake.h"
#include "Gorvane/make_hat.h"
#include "Gorvane/slope.h"
#include "drawing.h"
#include "host/session.h"
#include "section.h"

namespace demo {

bool Gorvane(Section& out) {
  host::Session s;
  KCmdDef def;
  KCmdData cmd{&s.Document(), &def, &s.HelpManager()};
  CKGcsr cursor{&s.Document(), nullptr, &cmd};

  // The inputs, drawn as guides: the square to hatch, the cliff's chain (two
  // cross lines), the band's top and bottom lines.
  std::vector<PT> square = {PT(0, 0), PT(20, 0), PT(20, 20), PT(0, 20)};
  std::vector<PT> chain = {PT(30, 0), PT(30, 20), PT(45, 20), PT(45, 0)};
  std::vector<PT> band = {PT(0, -6), PT(45, -6), PT(45, -14), PT(0, -14)};
  POLY outline;
  for (const PT& p : square) outline.Add(p);
  s.AddPolyline(outline, true);
  s.AddLine(chain[0], chain[1]);
  s.AddLine(chain[2], chain[3]);
  s.AddLine(band[0], band[1]);
  s.AddLine(band[3], band[2]);
  if (!Snapshot(out, s, "before")) return false;

  double lines = 0;
  HatCalcPtoN(0, 0, square.data(), 4, 2.5, lines);
  out.Say("HatCalcPtoN: a pitch of 2.5 across the square gives " + std::to_string(static_cast<int>(lines)) +
          " lines.");
  int hat = MakeHat(&cursor, 0, 0, 2.5, 0, square.data(), 4);
  out.Say("MakeHat (type 0, pitch 2.5, no outline) gave " + std::to_string(hat) + ".");
  int gake = MakeGake(&cursor, 1, 2, chain.data(), 4);
  out.Say("MakeGake (style 1, 2 ticks) gave " + std::to_string(gake) + ".");
  unsigned short fit = GetNrsNum(band.data());
  int nrs = MakeNrs(&cursor, 0, band.data(), fit, 0, 0, 0);
  out.Say("GetNrsNum: " + std::to_string(fit) + " symbols fit the band; MakeNrs (shape 0) gave " +
          std::to_string(nrs) + ".");
  out.Say("The drawing after (one group a run):");
  ListElements(out, s.Drawing());
  if (!Snapshot(out, s, "after")) return false;
  if (hat != 1 || gake != 1 || nrs != 1 || fit == 0) return out.Fail("a run of the library gave 0");

  out.Pictures("Before: the square, the cliff's two cross lines and the band", out.Folder() / "before.svg",
               "After: the hatching, the cliff marks and the row of slope symbols", out.Folder() / "after.svg");
  out.Account("A host program called the generation library with a graphic cursor on its document. The "
              "square was hatched in a brick bond (type 0) at a pitch of 2.5, the two cross lines became a "
              "cliff with its roof and ticks, and the band between two lines got as many slope symbols as fit "
              "it. Each call stored one generated group in the drawing's current division and drew its "
              "elements.");
  return true;
}

}  // namespace demo
