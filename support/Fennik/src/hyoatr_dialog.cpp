/*
 * Runs the modal dialog that edits one HyoAtrDat record. OnInitDialog fills the lists from the
 * drawing, then LoadValues copies the record into the controls and into m_nCode. OnOK alone writes
 * back, so every other way of closing leaves the record as it was. The record, the control arrays
 * and kGroups share one group index, while m_nCode has an order of its own and is reached through
 * codeSlot.
 */
#include "hyoatr_dialog.h"

#include <algorithm>
#include <cstring>

#include "Mervik/code_display.h"
#include "mfc/resource.h"
#include "Nolvar/bunrui_dialog.h"
#include "command/library_entry.h"

namespace {

// One element group's controls, and where its code sits in the dialog's
// code list (title text, item text, ruled lines, outer frame).
struct Group {
  int combo;
  int color;
  int penWidth;
  int display;
  int button;
  // Index into m_nCode, not into the record. Group 0 has slot 2 and group 2 has slot 0, so
  // record->code[0] is edited in m_nCode[2].
  int codeSlot;
  int colorImage;
  const char* colorHelp;
  const char* penHelp;
  const char* codeHelp;
};

// The position of a row is the index into the record's arrays and the member control arrays, so
// rows cannot be reordered on their own. The button ids have to stay within the range given in the
// message map, or their clicks do not reach OnCodeButton.
constexpr Group kGroups[4] = {
    {14021, 29185, 29186, 14004, 14003, 2, 2, "罫線の描画色の設定を行います。", "罫線の線幅の設定を行います。",
     "罫線の分類コードを選択します。"},
    {14022, 29191, 29195, 14005, 14006, 3, 2, "外枠の描画色の設定を行います。", "外枠の線幅の設定を行います。",
     "外枠の分類コードを選択します。"},
    {14023, 29192, 29196, 14007, 14008, 0, 1, "タイトル文字の描画色の設定を行います。",
     "タイトル文字の線幅の設定を行います。", "タイトル文字の分類コードを選択します。"},
    {14024, 29193, 29197, 14009, 14010, 1, 1, "項目文字の描画色の設定を行います。", "項目文字の線幅の設定を行います。",
     "項目文字の分類コードを選択します。"},
};

// The template: four group boxes across the width, one row of controls in
// each, OK and cancel below (a help button under the cancel button, hidden).
mfc::DialogTemplate Template() {
  struct Row {
    const char* caption;
    int boxTop;
    int top;
  };
  constexpr Row kRows[4] = {{"罫線", 10, 23}, {"外枠", 44, 54}, {"ﾀｲﾄﾙ文字", 79, 90}, {"項目文字", 114, 122}};
  constexpr DWORD kColorButton = BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP;
  mfc::DialogTemplate t;
  t.id = IDD_HYOATRSET;
  t.caption = "表作図設定";
  t.cx = 378;
  t.cy = 168;
  t.style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.font = "ＭＳ ゴシック";
  t.pointSize = 9;
  for (int k = 0; k < 4; ++k) {
    const Row& r = kRows[k];
    const Group& g = kGroups[k];
    // The last row's buttons sit one unit below its combo: top 122 gives 123.
    int buttonTop = k == 3 ? r.top + 1 : r.top;
    t.items.push_back(mfc::GroupBox(IDC_STATIC, r.caption, 7, r.boxTop, 367, 30));
    t.items.push_back(mfc::LText(IDC_STATIC, "ﾚｲﾔ:", 24, r.top + 2, 18, 8));
    t.items.push_back(mfc::ComboBox(g.combo, 44, r.top, 124, 88, CBS_DROPDOWNLIST | WS_VSCROLL));
    t.items.push_back(mfc::Control(g.color, "", "Button", kColorButton, 172, buttonTop, 17, 14));
    t.items.push_back(mfc::Control(g.penWidth, "", "Button", kColorButton, 190, buttonTop, 17, 14));
    t.items.push_back(mfc::LText(IDC_STATIC, "分類ｺｰﾄﾞ:", 212, r.top + 2, 36, 8));
    t.items.push_back(mfc::LText(g.display, "", 250, r.top + 1, 105, 12, WS_BORDER));
    t.items.push_back(mfc::PushButton(g.button, "...", 355, buttonTop, 17, 14));
  }
  t.items.push_back(mfc::DefPushButton(IDOK, "&OK", 251, 145, 50, 14));
  t.items.push_back(mfc::PushButton(IDCANCEL, "ｷｬﾝｾﾙ", 305, 145, 50, 14));
  t.items.push_back(mfc::PushButton(9, "ﾍﾙﾌﾟ", 305, 145, 50, 14).Without(WS_VISIBLE));
  return t;
}

const mfc::ResourceScript kResources({Template()});

// The index of the group whose code button is `id`; -1 for another control.
int GroupOfButton(UINT id) {
  // The ids do not rise in even steps (14003, 14006, 14008, 14010), so the group is looked up and
  // not calculated.
  for (int k = 0; k < 4; ++k) {
    if (static_cast<UINT>(kGroups[k].button) == id) return k;
  }
  return -1;
}

}  // namespace

// The range also spans the display ids 14004, 14005, 14007 and 14009, which is why OnCodeButton
// drops an id that belongs to no code button.
BEGIN_MESSAGE_MAP(CHyoAtrSetDialog, CQualmorDialog)
ON_CONTROL_RANGE(BN_CLICKED, 14003, 14010, OnCodeButton)
END_MESSAGE_MAP()

CHyoAtrSetDialog::CHyoAtrSetDialog(UINT dialogId, CWnd* parent, HINSTANCE instance, HyoAtrDat* record,
                                   UMBREL* drawing, int listFlag)
    : CQualmorDialog(dialogId, parent, instance), m_pRecord(record), m_pUmbrel(drawing), m_nListFlag(listFlag) {
  for (const Group& g : kGroups) AddCtxHelp(g.combo, "レイヤ番号の設定を行います。");
  for (const Group& g : kGroups) AddCtxHelp(g.color, g.colorHelp);
  for (const Group& g : kGroups) AddCtxHelp(g.penWidth, g.penHelp);
  for (const Group& g : kGroups) AddCtxHelp(g.button, g.codeHelp);
  AddCtxHelp(IDOK, "確定します。");
  AddCtxHelp(IDCANCEL, "処理を中止し、コマンドをキャンセルします。");
}

BOOL CHyoAtrSetDialog::OnInitDialog() {
  CQualmorDialog::OnInitDialog();
  UmbrelAttr* attr = m_pUmbrel->Attr();
  // Counts beyond a list's table are read as the table's size.
  int colors = std::min<int>(attr->colorNum, 256);
  int pens = std::min<int>(attr->penNum, 64);
  // A non-zero list flag lets every entry through. With 0 an entry is dropped when bit 0x08 is
  // set, whatever its other bits are.
  auto listed = [this](BYTE flag) { return m_nListFlag != 0 || (flag & 0x08) == 0; };
  for (int k = 0; k < 4; ++k) {
    m_cmbLayer[k].SubclassDlgItem(static_cast<UINT>(kGroups[k].combo), this);
    m_cmbLayer[k].SetUp(attr, m_nListFlag);
  }
  for (int k = 0; k < 4; ++k) {
    CDAColorButton& b = m_btnColor[k];
    b.SubclassDlgItem(static_cast<UINT>(kGroups[k].color), this);
    b.SetImageType(kGroups[k].colorImage);
    b.RemoveAllColors();
    for (int i = 0; i < colors; ++i) {
      // The table index goes in as the data number, so the numbers stay valid when entries are
      // skipped: with colour 2 hidden, colour 3 is the third item but keeps number 3.
      if (listed(attr->color[i].flag)) b.AddColor(i, attr->color[i].rgb, 0);
    }
  }
  for (int k = 0; k < 4; ++k) {
    CDAPenWidthButton& b = m_btnPenWidth[k];
    b.SubclassDlgItem(static_cast<UINT>(kGroups[k].penWidth), this);
    b.ClearPenThkInfo();
    for (int i = 0; i < pens; ++i) {
      const UmbrelAttrPen& pen = attr->pen[i];
      if (!listed(pen.flag)) continue;
      // The length is bounded by the array, so a name that fills it without a terminating zero is
      // not read past its end.
      CString name(pen.name, static_cast<int>(strnlen(pen.name, sizeof pen.name)));
      b.AppendPenThkInfo(i, pen.width, pen.value, name);
    }
  }
  // Has to follow the filling above, since a number can be selected only once its entry is in the
  // list.
  LoadValues();
  return TRUE;
}

void CHyoAtrSetDialog::LoadValues() {
  // A number the list does not hold selects its first entry.
  auto select = [](CDAButton& b, int dataNo) {
    // A button without a selection reports -1. For number 77 in a list of 0 to 5 the first call
    // selects nothing, so the data number of item 0 is selected instead. An empty list stays at
    // -1.
    if (b.SetSelDataNo(dataNo) == 0 && b.GetSelDataNo() == -1) b.SetSelDataNo(b.GetIndexNo(0));
  };
  for (int k = 0; k < 4; ++k) {
    select(m_btnColor[k], m_pRecord->color[k]);
    select(m_btnPenWidth[k], m_pRecord->penWidth[k]);
    // Layers have no fallback to the first entry: the combo keeps an unlisted number and GetData
    // returns it on OK.
    m_cmbLayer[k].SetData(m_pRecord->layer[k]);
    m_nCode[kGroups[k].codeSlot] = m_pRecord->code[k];
  }
  ShowCodes();
}

void CHyoAtrSetDialog::ShowCodes() {
  for (const Group& g : kGroups) SetDlgItemText(g.display, BunCodeAndNameDsp(m_nCode[g.codeSlot]));
}

void CHyoAtrSetDialog::OnCodeButton(UINT id) {
  int k = GroupOfButton(id);
  if (k < 0) return;
  DWORD code = m_nCode[kGroups[k].codeSlot];
  // The chooser works on a local copy, and m_nCode takes it over only on a non-zero result, so a
  // cancelled choice changes nothing.
  if (OpenBunruiitiranDlg(this, code) != 0) m_nCode[kGroups[k].codeSlot] = code;
  ShowCodes();
}

void CHyoAtrSetDialog::OnOK() {
  for (int k = 0; k < 4; ++k) {
    // An empty list gives -1, and -1 & 0xFF is 255.
    m_pRecord->color[k] = static_cast<BYTE>(m_btnColor[k].GetSelDataNo() & 0xFF);
    m_pRecord->penWidth[k] = static_cast<BYTE>(m_btnPenWidth[k].GetSelDataNo() & 0xFF);
    m_pRecord->layer[k] = m_cmbLayer[k].GetData();
    m_pRecord->code[k] = m_nCode[kGroups[k].codeSlot];
  }
  // Closes the dialog with IDOK, which HyoAtrSetDlg turns into 1, so the record is filled before
  // this call.
  CQualmorDialog::OnOK();
}

int HyoAtrSetDlg(UMBREL* drawing, HyoAtrDat* record, int listFlag, CWnd* parent) {
  if (drawing == nullptr || record == nullptr) return 0;
  // An exception from building or running the dialog ends here and gives the caller the same 0 as
  // a cancel.
  try {
    CHyoAtrSetDialog dialog(IDD_HYOATRSET, parent, command::LibraryInstance(), record, drawing, listFlag);
    return dialog.DoModal() == IDOK ? 1 : 0;
  } catch (...) {
    return 0;
  }
}
