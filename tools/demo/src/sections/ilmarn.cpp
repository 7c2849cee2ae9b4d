// The survey string drawer on a drawing: a point's name stands as a text;
// the annotation of that name and its height is drawn by two points with an
// arrowed leader, and the text becomes the annotation's group (the outer
// group where it stood, the inner one with the texts, the leader and its
// leader data). The layout is the host's string class's to compute; the
// section gives it as the host would.
#include <memory>
#include <string>
#include <vector>

#include "Ilmarn/svy_dstr_draw.h"
#include "Tarnel/testing.h"
#include "Umbrel/hikiln.h"
#include "drawing.h"
#include "host/session.h"
#include "section.h"

namespace demo {

bool Ilmarn(Section& out) {
  host::Session s;
  UMBREL* drawing = s.Drawing();
  // The point and its name as drawn before.
  s.AddLine(PT(0, 0), PT(0.6, 0.6));
  s.AddLine(PT(0, 0.6), PT(0.6, 0));
  ULONG name = AddText(s, PT(2, 2), "BM-12");
  if (!Snapshot(out, s, "before")) return false;

  SvyDStrDraw d(drawing);
  // The name from its text, the height below it with the name's attributes.
  std::vector<GENESTR_PLS> strings(2);
  strings[0].flag = GENESTR_PLS_ELEMENT;
  strings[0].elmNo = name;
  strings[1].flag = GENESTR_PLS_PREVATTR;
  const char* texts[2] = {"BM-12", "H=34.512"};
  std::vector<GENESTR> layouts(2);
  for (std::size_t i = 0; i < 2; ++i) {
    strings[i].str.text = texts[i];
    layouts[i].text = texts[i];
    layouts[i].org = PT(10, 9 - 2.5 * static_cast<double>(i));
    layouts[i].height = 2.0;
  }
  tarnel::SetStrings(d, strings);
  tarnel::SetArrow(d, 12, 1.5);
  tarnel::ScriptLayout(d, layouts);
  tarnel::ScriptLeader(d, {PT(0.3, 0.3), PT(9.5, 8.5)});
  ULONG inner = d.AppendSvyDStr(1, PT(0.3, 0.3), PT(9.5, 8.5), PT(), drawing, &s.Document());
  if (inner == UMBREL_NONE) return out.Fail("AppendSvyDStr drew nothing");
  out.Say("AppendSvyDStr (two points) gave the inner group " + std::to_string(inner) + ".");

  UmbrelExtHikiLn data;
  std::unique_ptr<UMBRELELM> group(CreateElmObj(drawing, inner));
  if (group == nullptr || GetHikiLn(drawing, group.get(), &data) == 0) return out.Fail("the group has no leader data");
  out.Say("Its leader data: first text " + std::to_string(data.strNo) + ", leader " + std::to_string(data.lineNo) + ".");
  out.Say("The drawing after:");
  ListElements(out, drawing);
  if (!Snapshot(out, s, "after")) return false;
  if (data.lineNo == UMBREL_NONE) return out.Fail("no leader was drawn");

  out.Pictures("Before: the point and its name as a plain text", out.Folder() / "before.svg",
               "After: the annotation of name and height with its arrowed leader", out.Folder() / "after.svg");
  out.Account("A survey program handed the drawer the annotation of a bench mark: its name, taken from the text "
              "in the drawing, and its height, with the layout and leader points its string class computed from "
              "two points. The drawer replaced the text by the annotation's two groups where it stood: the inner "
              "one holds the two texts (the height with the name's attributes) and the arrowed leader, and "
              "carries the leader data naming the first text and the leader.");
  return true;
}

}  // namespace demo
