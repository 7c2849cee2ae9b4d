/*
 * Runs the modal dialogs that edit a code list, and keeps the contour commands' list and switches
 * in the condition INI. Each open function copies the caller's data into a Values, runs
 * CDmCodeListDlg on it and, after OK alone, compares and copies the result back. The dialog never
 * sees the caller's variables, so Cancel needs no undo. The script builder at the end works the
 * same dialogs through their controls, as a user would.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "Bormel/functions.h"
#include "Ivrel/dmgcmd.h"
#include "Ivrel/testing.h"
#include "Jostrel/profile.h"
#include "Qualmor/dialog.h"
#include "mfc/resource.h"

namespace {

using namespace ivrel;

// Chooses the template, the controls beside the list, and which members of Values the dialog reads
// and writes.
enum class Form { kFlag, kTypeNum, kContour };

std::vector<mfc::DialogItem> Items(Form form) {
  // These five controls are common to the three forms. LBS_NOTIFY is needed for OnEntryChange to
  // be called, and LBS_SORT must stay out: list position i has to remain entry i.
  std::vector<mfc::DialogItem> items = {
      mfc::ListBox(IDC_ENTRIES, 6, 6, 150, 80, LBS_NOTIFY | WS_VSCROLL),
      mfc::LText(IDC_STATIC, "分類コード：", 164, 8, 50, 10),
      mfc::EditText(IDC_CODE, 216, 6, 40, 12, ES_NUMBER),
      mfc::LText(IDC_STATIC, "図形区分：", 164, 24, 50, 10),
      mfc::EditText(IDC_FIGUREDIV, 216, 22, 40, 12, ES_NUMBER),
  };
  switch (form) {
    case Form::kFlag:
      items.push_back(mfc::AutoCheckBox(IDC_FLAG, "分類コードの図形属性で作図する", 164, 44, 96, 10));
      break;
    case Form::kTypeNum:
      items.push_back(mfc::AutoCheckBox(IDC_FLAG, "分類コードの図形属性で作図する", 164, 44, 96, 10));
      items.push_back(mfc::LText(IDC_STATIC, "タイプ数：", 164, 60, 50, 10));
      items.push_back(mfc::EditText(IDC_TYPENUM, 216, 58, 40, 12, ES_NUMBER));
      break;
    case Form::kContour:
      items.push_back(mfc::AutoCheckBox(IDC_CONTSW, "等高線設定", 164, 44, 96, 10));
      items.push_back(mfc::AutoCheckBox(IDC_SPLITSW, "折線に分割する", 164, 58, 96, 10));
      items.push_back(mfc::LText(IDC_STATIC, "分割数：", 164, 74, 50, 10));
      items.push_back(mfc::EditText(IDC_SPLITPRM, 216, 72, 40, 12, ES_NUMBER));
      break;
  }
  items.push_back(mfc::DefPushButton(IDOK, "OK", 150, 92, 50, 14));
  items.push_back(mfc::PushButton(IDCANCEL, "キャンセル", 206, 92, 50, 14));
  return items;
}

// The ids must agree with CDmCodeListDlg::Template: the dialog decides by its Form which controls
// to address, so a template paired with another form would lack them.
const mfc::ResourceScript kResources({
    {IDD_CODELIST, "分類コード指定", 0, 0, 264, 112, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ ゴシック", 9,
     Items(Form::kFlag)},
    {IDD_CODELIST2, "分類コード指定", 0, 0, 264, 112, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ ゴシック", 9,
     Items(Form::kTypeNum)},
    {IDD_CODELIST3, "分類コード指定", 0, 0, 264, 112, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ ゴシック", 9,
     Items(Form::kContour)},
});

// A whole 16-bit number of decimal digits; false for any other text.
bool ParseWord(const CString& text, WORD* out) {
  // The five-character limit keeps v at 99999 or less, so the sum below cannot overflow. It counts
  // leading zeros too: "00012" gives 12, "000012" is refused.
  if (text.IsEmpty() || text.GetLength() > 5) return false;
  unsigned long v = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned long>(c - '0');
  }
  // Five digits can still be too many: 65535 passes, 65536 does not. *out is written only on
  // success.
  if (v > 0xFFFF) return false;
  *out = static_cast<WORD>(v);
  return true;
}

// Builds the list box row, with tabs between the columns: name, code, figure division. TakeEdit
// must use the same text as OnInitDialog, or an edited row would look different from the others.
CString EntryText(const DMGCMD_DEFCODE& e) {
  CString text;
  text.Format("%s\t%u\t%u", e.name.GetString(), static_cast<unsigned>(e.classCode), static_cast<unsigned>(e.figureDiv));
  return text;
}

// The values a dialog edits, as the caller holds them.
struct Values {
  std::vector<DMGCMD_DEFCODE> entries;
  int flag = 0;
  int contSw = 0;
  int splitSw = 0;
  // The two numbers are doubles because AddDblEdit binds an edit to a double; the open functions
  // convert from and to unsigned short.
  double typeNum = 0;
  double splitPrm = 0;
};

// Edits its own copy of the values. The entries follow the edits at once, the switches and bound
// numbers are taken at OK, and the caller fetches everything through Result after DoModal.
class CDmCodeListDlg : public CQualmorDialog {
 public:
  CDmCodeListDlg(CWnd* parent, Form form, const Values& values)
      : CQualmorDialog(Template(form), parent, kResources.Module()), m_form(form), m_values(values) {}

  BOOL OnInitDialog() override {
    // The edit is bound to a member of this dialog, which therefore lives as long as the binding.
    // The range 0 to 65535 makes the later cast to unsigned short lossless in size.
    if (m_form == Form::kTypeNum) AddDblEdit(IDC_TYPENUM, &m_values.typeNum, 0.0, 65535.0, 0, 0);
    if (m_form == Form::kContour) AddDblEdit(IDC_SPLITPRM, &m_values.splitPrm, 0.0, 65535.0, 0, 0);
    CQualmorDialog::OnInitDialog();
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ENTRIES));
    for (const DMGCMD_DEFCODE& e : m_values.entries) list->AddString(EntryText(e));
    if (m_form == Form::kContour) {
      CheckDlgButton(IDC_CONTSW, m_values.contSw != 0 ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(IDC_SPLITSW, m_values.splitSw != 0 ? BST_CHECKED : BST_UNCHECKED);
    } else {
      CheckDlgButton(IDC_FLAG, m_values.flag != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    // Selecting from code sends no LBN_SELCHANGE, so ShowEntry is called by hand to fill the two
    // edits.
    if (!m_values.entries.empty()) list->SetCurSel(0);
    ShowEntry();
    return TRUE;
  }

  // The switches are read before the base is called because the base may end the dialog. When it
  // refuses a number instead, the dialog stays open and the next OK reads the switches again.
  void OnOK() override {
    // The bound numbers are read (and checked) by the base, which then ends the dialog.
    if (m_form == Form::kContour) {
      m_values.contSw = IsDlgButtonChecked(IDC_CONTSW) == BST_CHECKED ? 1 : 0;
      m_values.splitSw = IsDlgButtonChecked(IDC_SPLITSW) == BST_CHECKED ? 1 : 0;
    } else {
      m_values.flag = IsDlgButtonChecked(IDC_FLAG) == BST_CHECKED ? 1 : 0;
    }
    CQualmorDialog::OnOK();
  }

  const Values& Result() const { return m_values; }

 private:
  static UINT Template(Form form) {
    return form == Form::kFlag ? IDD_CODELIST : form == Form::kTypeNum ? IDD_CODELIST2 : IDD_CODELIST3;
  }
  // Gives the index into m_values.entries, or -1 for no selection (LB_ERR is negative) and for a
  // row without an entry.
  int Selected() const {
    int sel = static_cast<CListBox*>(GetDlgItem(IDC_ENTRIES))->GetCurSel();
    return sel >= 0 && sel < static_cast<int>(m_values.entries.size()) ? sel : -1;
  }
  void ShowEntry() {
    int sel = Selected();
    // SetDlgItemText raises EN_CHANGE before it returns. The flag makes TakeEdit ignore those
    // changes, so showing an entry does not rewrite its row.
    m_bShowing = true;
    SetDlgItemText(IDC_CODE, sel >= 0 ? std::to_string(m_values.entries[sel].classCode).c_str() : "");
    SetDlgItemText(IDC_FIGUREDIV, sel >= 0 ? std::to_string(m_values.entries[sel].figureDiv).c_str() : "");
    m_bShowing = false;
  }
  // Called for every change of an edit, so typing 7102 stores 7, 71, 710 and 7102 in turn. A text
  // that is no 16-bit number, such as an emptied edit, leaves the last accepted value. The member
  // pointer lets both edits share this code.
  void TakeEdit(int id, WORD DMGCMD_DEFCODE::*field) {
    int sel = Selected();
    CString text;
    GetDlgItemText(id, text);
    WORD v = 0;
    if (m_bShowing || sel < 0 || !ParseWord(text, &v)) return;
    m_values.entries[sel].*field = v;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ENTRIES));
    // A list box has no message to change a row's text, so the row is deleted and inserted at the
    // same position. Deleting the selected row drops the selection; without SetCurSel the next
    // keystroke would find no entry.
    list->DeleteString(static_cast<UINT>(sel));
    list->InsertString(sel, EntryText(m_values.entries[sel]));
    list->SetCurSel(sel);
  }
  afx_msg void OnEntryChange() { ShowEntry(); }
  afx_msg void OnCodeChange() { TakeEdit(IDC_CODE, &DMGCMD_DEFCODE::classCode); }
  afx_msg void OnFigureDivChange() { TakeEdit(IDC_FIGUREDIV, &DMGCMD_DEFCODE::figureDiv); }

  Form m_form;
  Values m_values;
  bool m_bShowing = false;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDmCodeListDlg, CQualmorDialog)
ON_LBN_SELCHANGE(IDC_ENTRIES, OnEntryChange)
ON_EN_CHANGE(IDC_CODE, OnCodeChange)
ON_EN_CHANGE(IDC_FIGUREDIV, OnFigureDivChange)
END_MESSAGE_MAP()

Values FromList(const DmCodeList& list) {
  Values v;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) v.entries.push_back(list.GetAt(i));
  return v;
}

// Writes the codes and figure divisions back; true when one differed.
bool ToList(const Values& v, DmCodeList* list) {
  bool changed = false;
  // Only the two numbers are copied, so names and kinds stay the caller's. Running to the shorter
  // of the two sizes keeps both indexes valid.
  for (INT_PTR i = 0; i < list->GetSize() && i < static_cast<INT_PTR>(v.entries.size()); ++i) {
    DMGCMD_DEFCODE& e = list->ElementAt(i);
    const DMGCMD_DEFCODE& typed = v.entries[static_cast<std::size_t>(i)];
    changed |= e.classCode != typed.classCode || e.figureDiv != typed.figureDiv;
    e.classCode = typed.classCode;
    e.figureDiv = typed.figureDiv;
  }
  return changed;
}

// Runs the dialog; true when OK was pressed, with the typed values in *v.
bool Run(CWnd* parent, Form form, Values* v) {
  CDmCodeListDlg dialog(parent, form, *v);
  // On any other ending *v keeps its old content, and the open functions return before touching
  // the caller's data.
  if (dialog.DoModal() != IDOK) return false;
  *v = dialog.Result();
  return true;
}

constexpr const char* kContaSection = "DmContaJkn";

struct ContaEntry {
  const char* name;
  WORD code;
  WORD kind;
};
// The order fixes the INI keys: the third entry, 7102, is stored as Jkn_GCode3. Moving a row would
// give stored codes to another entry. Names and kinds are never stored and come from here on every
// read.
constexpr ContaEntry kContaEntries[] = {
    {"標高文字", 7101, 3}, {"計曲線", 7101, 0}, {"主曲線", 7102, 0}, {"補助曲線", 7103, 0}, {"特殊補助曲線", 7104, 0},
};

std::string Key(const char* stem, int i) { return stem + std::to_string(i); }

}  // namespace

int OpenDmCodeListDlg(CWnd* parent, DmCodeList* list, int* flag) {
  if (list == nullptr || flag == nullptr) return 0;
  try {
    Values v = FromList(*list);
    v.flag = *flag;
    if (!Run(parent, Form::kFlag, &v)) return 0;
    // ToList stands first because || stops at the first true operand: behind a changed switch it
    // would be skipped and the typed codes lost. The switch is compared before it is overwritten.
    bool changed = ToList(v, list) || *flag != v.flag;
    *flag = v.flag;
    return changed ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int OpenDmCodeListDlg2(CWnd* parent, DmCodeList* list, int* flag, unsigned short* typeNum) {
  if (list == nullptr || flag == nullptr || typeNum == nullptr) return 0;
  try {
    Values v = FromList(*list);
    v.flag = *flag;
    v.typeNum = *typeNum;
    if (!Run(parent, Form::kTypeNum, &v)) return 0;
    auto typed = static_cast<unsigned short>(v.typeNum);
    // ToList comes first here too, so that it runs whatever else changed.
    bool changed = ToList(v, list) || *flag != v.flag || *typeNum != typed;
    *flag = v.flag;
    *typeNum = typed;
    return changed ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int OpenDmCodeListDlg3(CWnd* parent, DmCodeList* list, int* contSw, int* splitSw, unsigned short* splitPrm) {
  if (list == nullptr || contSw == nullptr || splitSw == nullptr || splitPrm == nullptr) return 0;
  try {
    Values v = FromList(*list);
    v.contSw = *contSw;
    v.splitSw = *splitSw;
    v.splitPrm = *splitPrm;
    if (!Run(parent, Form::kContour, &v)) return 0;
    auto typed = static_cast<unsigned short>(v.splitPrm);
    // As in the other forms, ToList leads the chain, and all comparisons are done before the
    // caller's variables are assigned.
    bool changed = ToList(v, list) || *contSw != v.contSw || *splitSw != v.splitSw || *splitPrm != typed;
    *contSw = v.contSw;
    *splitSw = v.splitSw;
    *splitPrm = typed;
    return changed ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int DmContaJknRead(DmCodeList* list, int* contSw, int* splitSw, unsigned short* splitPrm) {
  if (list == nullptr || contSw == nullptr || splitSw == nullptr || splitPrm == nullptr) return 0;
  try {
    CString ini = Bormel_GetJknIniFileName(nullptr);
    // The caller's old entries are dropped, so reading twice into one list still gives five
    // entries.
    list->RemoveAll();
    int i = 1;
    for (const ContaEntry& c : kContaEntries) {
      DMGCMD_DEFCODE e;
      e.name = c.name;
      e.kind = c.kind;
      // The cast keeps the low 16 bits: a stored 70000 becomes 70000 - 65536 = 4464.
      e.classCode = static_cast<WORD>(K_GetProfileInt(ini, kContaSection, Key("Jkn_GCode", i).c_str(), c.code));
      e.figureDiv = static_cast<WORD>(K_GetProfileInt(ini, kContaSection, Key("Jkn_GKbn", i).c_str(), 0));
      list->Add(e);
      ++i;
    }
    *contSw = static_cast<int>(K_GetProfileInt(ini, kContaSection, "Jkn_ContSw", 1));
    *splitSw = static_cast<int>(K_GetProfileInt(ini, kContaSection, "Jkn_SplitSw", 0));
    *splitPrm = static_cast<unsigned short>(K_GetProfileInt(ini, kContaSection, "Jkn_SplitPrm", 10));
    return 1;
  } catch (...) {
    return 0;
  }
}

int DmContaJknWrite(DmCodeList* list, int contSw, int splitSw, unsigned short splitPrm) {
  if (list == nullptr) return 0;
  try {
    CString ini = Bormel_GetJknIniFileName(nullptr);
    // Writes as many entries as the list has, while DmContaJknRead asks only for those in
    // kContaEntries. Keys count from 1, hence n = i + 1.
    for (INT_PTR i = 0; i < list->GetSize(); ++i) {
      const DMGCMD_DEFCODE& e = list->ElementAt(i);
      int n = static_cast<int>(i) + 1;
      K_WriteProfileInt(ini, kContaSection, Key("Jkn_GCode", n).c_str(), e.classCode);
      K_WriteProfileInt(ini, kContaSection, Key("Jkn_GKbn", n).c_str(), e.figureDiv);
    }
    K_WriteProfileInt(ini, kContaSection, "Jkn_ContSw", static_cast<unsigned int>(contSw));
    K_WriteProfileInt(ini, kContaSection, "Jkn_SplitSw", static_cast<unsigned int>(splitSw));
    K_WriteProfileInt(ini, kContaSection, "Jkn_SplitPrm", splitPrm);
    return 1;
  } catch (...) {
    return 0;
  }
}

int DmSplCurveSplitAuto(Spline* spline, unsigned short splitPrm) {
  if (spline == nullptr) return 0;
  spline->CurveSplitAuto(splitPrm);
  return 1;
}

namespace ivrel {

mfc::ModalScript AnswerCodeList(std::vector<CodeEdit> edits, int flag, int button) {
  // The script owns its edits through the move capture, so it can run after AnswerCodeList has
  // returned.
  return [edits = std::move(edits), flag, button](CDialog& dialog) {
    HWND list = ::GetDlgItem(dialog.m_hWnd, IDC_ENTRIES);
    for (const CodeEdit& e : edits) {
      // The choice must come first, as typed numbers go to the selected entry. If it fails, the
      // edit is skipped whole, so its numbers cannot land on another entry.
      if (!mfc::UserSelect(list, e.entry)) continue;
      // Setting the text raises EN_CHANGE, so TakeEdit stores the number. It selects the same row
      // again, and the figure division below reaches the same entry.
      dialog.SetDlgItemText(IDC_CODE, std::to_string(e.classCode).c_str());
      dialog.SetDlgItemText(IDC_FIGUREDIV, std::to_string(e.figureDiv).c_str());
    }
    HWND box = ::GetDlgItem(dialog.m_hWnd, IDC_FLAG);
    // A click toggles the box, so it is made only when the state differs: checked with flag 0
    // clicks, checked with flag 1 does not. The contour form has no IDC_FLAG, hence the null test.
    if (flag >= 0 && box != nullptr && (dialog.IsDlgButtonChecked(IDC_FLAG) == BST_CHECKED) != (flag != 0)) {
      mfc::UserClick(box);
    }
    // Pressed last, since the button may end the dialog.
    mfc::UserClick(::GetDlgItem(dialog.m_hWnd, button));
  };
}

}  // namespace ivrel
