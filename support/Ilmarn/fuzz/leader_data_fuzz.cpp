// Any bytes as an annotation group's leader data: a redraw reads them and
// removes the leader they name, and never anything but a leader.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Ilmarn/svy_dstr_draw.h"
#include "Pendrel/testing.h"
#include "Tarnel/testing.h"

// Draws an annotation once to get a valid group, adds the input bytes to that group as leader
// data, then redraws so that the drawer has to parse them. The text number is read before the
// bytes go in, so the second run still starts from a real text. Inputs above 0xFFFF bytes are
// skipped, and the draw records are cleared so they do not pile up between runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0xFFFF) return 0;
  CKDocument doc;
  UMBREL* drawing = doc.GetUMBREL();
  ULONG division = UMBRELROOT(drawing).GetCurDivisionNo();
  DELM_STR text(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  GENESTR layout;
  layout.text = "A";
  layout.PutTo(text);
  ULONG t = UMBRELDIVISION(drawing, division, UMBREL_NONE, nullptr).Append(&text, -1);

  SvyDStrDraw first(drawing);
  GENESTR_PLS s;
  s.flag = GENESTR_PLS_ELEMENT;
  s.elmNo = t;
  tarnel::SetStrings(first, {s});
  tarnel::ScriptLeader(first, {PT(0, 0), PT(1, 1)});
  ULONG group = first.AppendSvyDStr(1, PT(0, 0), PT(1, 1), PT(), drawing, &doc);
  if (group != UMBREL_NONE) {
    UmbrelExtHikiLn named;
    std::unique_ptr<UMBRELELM> g(CreateElmObj(drawing, group));
    GetHikiLn(drawing, g.get(), &named);
    AppendExtData(drawing, g.get(), UMBRELEXT_HIKILN, data, size, 0);
    SvyDStrDraw again(drawing);
    s.elmNo = named.strNo;
    tarnel::SetStrings(again, {s});
    tarnel::ScriptLeader(again, {PT(0, 0), PT(2, 2)});
    again.AppendSvyDStr(1, PT(0, 0), PT(2, 2), PT(), drawing, &doc);
  }
  pendrel::ResetRecords();
  return 0;
}
