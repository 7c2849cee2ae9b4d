// The table-attribute dialog as a host program opens it over its main
// window for a table it is about to draw: the record of the table's four
// element groups goes in, the user changes some of it and confirms, and the
// record comes back with the new layer, colour, pen width and code.
#include <string>

#include "Fennik/hyoatr.h"
#include "Mervik/testing.h"
#include "Nolvar/testing.h"
#include "Rastel/testing.h"
#include "host/session.h"
#include "mfc/testing.h"
#include "section.h"

namespace demo {

namespace {

const char* const kGroups[4] = {"ruled lines", "outer frame", "title text", "item text"};

void SayRecord(Section& out, const HyoAtrDat& r) {
  for (int k = 0; k < 4; ++k) {
    out.Say(std::string("  ") + kGroups[k] + ": layer " + std::to_string(r.layer[k]) + ", colour " +
            std::to_string(r.color[k]) + ", pen width " + std::to_string(r.penWidth[k]) + ", code " +
            std::to_string(r.code[k]));
  }
}

}  // namespace

bool Fennik(Section& out) {
  host::Session s;
  nolvar::Reset();
  mervik::ResetCodeNames();
  mervik::SetCodeName(2101, "真幅道路");
  // The drawing's lists: six colours, four pen widths, four layers.
  UmbrelAttr& a = *s.Drawing()->Attr();
  a.colorNum = 6;
  for (int i = 0; i < 6; ++i) a.color[i] = {0, RGB(static_cast<BYTE>(i * 40), 0, 0)};
  a.penNum = 4;
  for (int i = 0; i < 4; ++i) {
    a.pen[i] = {};
    a.pen[i].value = static_cast<BYTE>(10 + i);
    a.pen[i].width = 0.1 * (i + 1);
  }
  a.layerNum = 4;

  HyoAtrDat r{};
  for (int k = 0; k < 4; ++k) {
    r.layer[k] = 1;
    r.color[k] = static_cast<BYTE>(k + 1);
    r.penWidth[k] = 0;
    r.code[k] = 1000u + static_cast<DWORD>(k);
  }
  out.Say("The table's attribute record handed to the dialog:");
  SayRecord(out, r);

  // The user: a code for the ruled lines from the code list, colour 5 for
  // the title text, pen width 3 for the outer frame, layer 2 for the item
  // text, then OK.
  mfc::ResetRecords();
  nolvar::ScriptChoice(2101);
  s.ScriptDialog([](CDialog& d) {
    mfc::UserClick(mfc::FindControl(d.m_hWnd, 14003));
    rastel::ScriptPick(5);
    mfc::UserClick(mfc::FindControl(d.m_hWnd, 29192));
    rastel::ScriptPick(3);
    mfc::UserClick(mfc::FindControl(d.m_hWnd, 29195));
    mfc::UserSelect(mfc::FindControl(d.m_hWnd, 14024), 2);
    mfc::UserClick(mfc::FindControl(d.m_hWnd, IDOK));
  });
  int result = HyoAtrSetDlg(s.Drawing(), &r, 1, &s.MainWindow());
  auto modal = mfc::ModalRecords();
  if (!modal.empty()) {
    out.Say("Dialog shown: template " + std::to_string(modal[0].templateId) + ", caption " + modal[0].caption);
  }
  out.Say("HyoAtrSetDlg gave " + std::to_string(result) + "; the record written back:");
  SayRecord(out, r);
  if (result != 1 || r.code[0] != 2101 || r.color[2] != 5 || r.penWidth[1] != 3 || r.layer[3] != 2) {
    return out.Fail("the dialog did not write the user's choices");
  }
  out.Account("A host program opened the table-attribute dialog modal over its main window with the attribute "
              "record of a table's four element groups. The user chose code 2101 from the code list for the "
              "ruled lines, colour 5 for the title text, pen width 3 for the outer frame and layer 2 for the "
              "item text, and confirmed; the dialog wrote these choices into the record and kept the rest.");
  return true;
}

}  // namespace demo
