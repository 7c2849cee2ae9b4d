/*
 * Runs the dialog in which valley and ridge lines are entered, marked on the view and turned into
 * contours. Edit changes, element picks, arrow keys, buttons and menu commands end in a few
 * operations: EnterPoint and AppendPoint add a point, UndoPoint takes one back, NextLine opens a
 * line and Register generates. They share m_Lines, a list of owned line objects, and m_nCurLine,
 * which counts from 1. The list normally holds exactly m_nCurLine lines, so the current line is
 * also the last one. A change to one must be matched in the other, because the marking and
 * rubber-line callbacks read both.
 */
#include "taniore_page.h"

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "Bormel/functions.h"
#include "Gelvar/kubun.h"
#include "Umbrel/extdata.h"
#include "Wendor/number.h"
#include "command/condition_ini.h"
#include "command/prompt_text.h"
#include "mfc/msgbox.h"
#include "taniore_ids.h"

using namespace rosket;

namespace {

constexpr const char* kKeyPutLn = "flgPutLn";
constexpr const char* kKeyInputZ = "flgInputZ";
constexpr int kMarkRadius = 6;  // pixels

// The number of the document's last undo step; 0 when it has none.
int LastStepNumber(const CKDocument* document) {
  if (document == nullptr) return 0;
  std::vector<KUndoStep> steps = document->UndoSteps();
  return steps.empty() ? 0 : steps.back().number;
}

// Works on a copy because the matrix is applied in place. A null view leaves the coordinates
// untransformed, only rounded. With the matrix (2, 0, 0, -2, 100, 300) the point (10, 10) becomes
// (120, 280).
POINT ToView(const PT& p, const CKDocView* view) {
  PT q = p;
  if (view != nullptr) q *= view->GetMtrx();
  return POINT{_f_round(q.x), _f_round(q.y)};
}

}  // namespace

IMPLEMENT_DYNAMIC(CTaniorePage, CBasePage)

BEGIN_MESSAGE_MAP(CTaniorePage, rosket::CBasePage)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CTaniorePage::CTaniorePage(CKCadSheet* sheet, LpfncProc callback, DmCodeList* codeList, int* contSw, int* splitSw,
                           unsigned short* splitPrm)
    : CBasePage(kDialog, sheet, codeList, contSw, splitSw, splitPrm), m_lpfncProc(callback) {
  m_Lines.Add(new CTanioreLine);
  AddCtxHelp(kXEdit, MakePrompt("構成点座標X", "入力", "して下さい。"));
  AddCtxHelp(kYEdit, MakePrompt("構成点座標Y", "入力", "して下さい。"));
  AddCtxHelp(kZEdit, MakePrompt("構成点の標高値", "入力", "して下さい。"));
  AddCtxHelp(kConditions, MakePrompt("作画条件", "入力", "して下さい。"));
  AddCtxHelp(kCodeList,
             "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。");
  AddCtxHelp(kPitch, "ピッチ間隔に関する設定をします。");
  AddCtxHelp(kDrawLines, "谷尾根線の作図有無を設定します。");
  AddCtxHelp(IDOK, "入力内容を確定して作図を開始します。");
  AddCtxHelp(IDCANCEL, "入力内容を破棄して終了します。");
  AddCtxHelp(kLineNo, "現在の入力位置が谷尾根線の何本目かを表示します。");
  AddCtxHelp(kPointNo, "現在の入力位置が谷尾根線の何点目かを表示します。");
  // m_Pitch is the page's own copy of the stored pitch conditions, and Register works from that
  // copy, so a later change in storage has no effect until OnPitchDlg reads it again.
  ContaPitchJkn stored;
  stored.Read();
  m_Pitch = stored;
}

CTaniorePage::~CTaniorePage() { DeleteLines(); }

void CTaniorePage::DeleteLines() {
  // CPtrArray holds void pointers and frees nothing itself; the cast back to the real type is what
  // lets the destructor of each line run.
  for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) delete static_cast<CTanioreLine*>(m_Lines.GetAt(i));
  m_Lines.RemoveAll();
}

// The coordinate suite and the elevation edit are made here. Until then m_pSuite and m_pZ are
// null, and they stay null if making them fails, which is why the other methods test them.
BOOL CTaniorePage::OnInitDialog() {
  CBasePage::OnInitDialog();
  m_pSuite = AddXYSuite(0, kXLabel, kXEdit, kYLabel, kYEdit);
  if (m_pSuite != nullptr) {
    m_pSuite->SetInpModeMask(1);
    m_pSuite->SetInpMode(1);
  }
  if ((m_pZ = AddKCadEdit(kZEdit)) != nullptr) {
    m_pZ->SetFlags(kZEditFlags, 1);
    m_pZ->SetRealDecimal(kZDecimals);
    m_pZ->SetReal(0.0);
  }
  ShowLineNo();
  ShowPointNo(CurrentLinePoints());
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  // Any stored value except 0 checks the box, so a stored 7 shows as checked and is written back
  // by Register as 1.
  CheckDlgButton(kDrawLines, ini.GetInt(kKeyPutLn, 1) != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kInputZ, ini.GetInt(kKeyInputZ, 1) != 0 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CTaniorePage::OnOK() { Register(); }

void CTaniorePage::OnDestroy() {
  RedrawAllViews();
  CQualmorDialog::OnDestroy();
}

BOOL CTaniorePage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kCodeList: OnCodeListDlg(); return TRUE;
      case kPitch: OnPitchDlg(); return TRUE;
      case kNextLineCmd:
        // NextLine does not test this itself; without the test here, repeated clicks would pile up
        // empty lines.
        if (CurrentLinePoints() > 0) NextLine();
        return TRUE;
      case kUndoPointCmd: UndoPoint(); return TRUE;
      default: break;
    }
  }
  return CBasePage::OnCommand(wParam, lParam);
}

// The dialog works through the sheet's pointers on the sheet's own list and switches, so its
// changes count at the next Register and are stored when the sheet is destroyed.
void CTaniorePage::OnCodeListDlg() {
  OpenDmCodeListDlg3(this, GetCodeList(), GetContSw(), GetSplitSw(), GetSplitPrm());
  SetActiveCtrl(kXEdit);
}

void CTaniorePage::OnPitchDlg() {
  // A result of 0 keeps the current m_Pitch; after any other result the stored conditions are read
  // again.
  if (OpenQuorlinDlg(this) == 0) return;
  ContaPitchJkn stored;
  stored.Read();
  m_Pitch = stored;
}

int CTaniorePage::CurrentLinePoints() const {
  if (m_nCurLine < 1 || m_Lines.GetSize() < m_nCurLine) return 0;
  const auto* line = static_cast<const CTanioreLine*>(m_Lines.GetAt(m_nCurLine - 1));
  return line != nullptr ? static_cast<int>(line->m_Points.GetSize()) : 0;
}

bool CTaniorePage::HasXY() const {
  return m_pSuite != nullptr && !m_pSuite->GetXEdit()->IsDblEmtpy() && !m_pSuite->GetYEdit()->IsDblEmtpy();
}

void CTaniorePage::ShowLineNo() {
  char text[16];
  std::snprintf(text, sizeof text, "%d", m_nCurLine);
  SetDlgItemText(kLineNo, text);
}

// Shows the number of the point to be entered next, not the number of points: with 3 points on the
// line it reads 4.
void CTaniorePage::ShowPointNo(INT_PTR points) {
  char text[24];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(points + 1));
  SetDlgItemText(kPointNo, text);
}

void CTaniorePage::SetZ(double z) {
  if (m_pZ != nullptr) m_pZ->SetReal(z);
}

// The operations switch monitoring off before they change m_Lines and on again afterwards, because
// OnFuncMonitor draws from the last point of the current line.
void CTaniorePage::Monitor(bool on) {
  CKGcsr* cursor = GetGcsr();
  if (cursor == nullptr) return;
  if (on) {
    cursor->MonitorON();
  } else {
    cursor->MonitorOFF();
  }
}

void CTaniorePage::RedrawAllViews() {
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

void CTaniorePage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  CKGcsr* cursor = GetGcsr();
  if (record.nCtrlID == kZEdit) {
    // The control becomes active first; then the cursor picks elements.
    CBasePage::OnBormel_CtrlSetActive(record);
    if (cursor != nullptr) {
      cursor->SetMode(kPickMode, 1000);
      if (cursor->IsKindOf(RUNTIME_CLASS(CKCadGcsr))) static_cast<CKCadGcsr*>(cursor)->SetSelectModeEx(kPickSelectMode);
    }
    return;
  }
  // Replaces the pick mode that the elevation edit may have left on the cursor.
  if (cursor != nullptr) cursor->SetMode(0, 1000);
  CBasePage::OnBormel_CtrlSetActive(record);
}

void CTaniorePage::OnBormel_CtrlKillActive(BORMEL_CTRLACTIVE& record) { CBasePage::OnBormel_CtrlKillActive(record); }

// Moves the input on from X to Y to elevation. A fixed elevation enters the point only if X and Y
// already hold values; otherwise it just stays in its edit and serves the point whose coordinates
// follow.
void CTaniorePage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  try {
    if (record.nCtrlID == kZEdit) {
      if (HasXY()) EnterPoint();
      return;
    }
    if (m_pSuite == nullptr || !m_pSuite->HasCtrl(record.nCtrlID)) return;
    bool coordinate = record.nChangeKind == BORMEL_EC_X || record.nChangeKind == BORMEL_EC_Y;
    // A change can report emptiness in two ways: by an empty text or, for a single coordinate, by
    // the empty marker as its value.
    bool empty = (record.pszText != nullptr && record.pszText[0] == '\0') ||
                 (coordinate && record.dValue == KCADEDIT_EMPTY);
    if (empty) {
      if (CurrentLinePoints() > 0) {
        NextLine();
      } else {
        Register();
      }
      return;
    }
    switch (record.nChangeKind) {
      case BORMEL_EC_X:
        if (!record.ShouldStayThisCtrl()) SetActiveCtrl(kYEdit);
        break;
      case BORMEL_EC_Y:
        if (!record.ShouldStayThisCtrl()) SetActiveCtrl(kZEdit);
        break;
      case BORMEL_EC_XY:
        if (m_lpfncProc != nullptr) {
          // A callback reports that it found no elevation with 1e-16, and the edit then keeps what
          // it showed. One that leaves z untouched yields an elevation of 0.
          double z = 0.0;
          m_lpfncProc(GetCmdData(), record.pt, &z);
          if (z != 1e-16) SetZ(z);
        }
        SetActiveCtrl(kZEdit);
        break;
      default: break;
    }
  } catch (...) {
    // Out of memory: the page stays as it was.
  }
}

// Picks count only while the elevation edit is active. An element without a contour value leaves
// the elevation as it is, and the point is still entered if X, Y and that elevation all hold
// values.
void CTaniorePage::OnBormel_ElmPicked(BORMEL_ELMPICK& record) {
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  if (drawing == nullptr) return;
  MTRX matrix;
  std::unique_ptr<UMBRELELM> element(Bormel_CreateElm(drawing, record.nElmNo, &matrix));
  if (element == nullptr || GetActiveCtrlID() != kZEdit) return;
  UmbrelExtContData data;
  // Preset to the marker for no value, so that the test below also rejects a result that was never
  // filled in.
  data.value = 1e-16;
  data.flag = 0;
  if (GetContData(drawing, element.get(), &data) != 0 && data.value != 1e-16) SetZ(data.value);
  element.reset();
  try {
    if (HasXY()) EnterPoint();
  } catch (...) {
    // Out of memory: the point is not entered.
  }
}

int CTaniorePage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  // Enter or Tab in an edit fixes its value; in the elevation edit that
  // change enters the point.
  CWnd* ctrl = GetDlgItem(record.nCtrlID);
  if (ctrl != nullptr && ctrl->IsKindOf(RUNTIME_CLASS(CKCadEdit)) && ::IsWindow(ctrl->m_hWnd)) {
    auto* edit = static_cast<CKCadEdit*>(ctrl);
    // Fixing the value is what leads to OnBormel_EditChanged, which picks the next control itself;
    // returning 1 without the base class call keeps the focus from being moved a second way.
    if (edit->BeginInPlace()) edit->FixInPlace(record.nKey, record.nFlags);
    return 1;
  }
  return CBasePage::OnBormel_NextFocus(record);
}

// In the three input edits Left and Right move between X and Y, and Up takes back a point. Other
// arrow keys do nothing there but still count as handled.
int CTaniorePage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) {
  if (record.nCtrlID != kXEdit && record.nCtrlID != kYEdit && record.nCtrlID != kZEdit) {
    return CBasePage::OnBormel_ArrowKey(record);
  }
  switch (record.nKey) {
    case VK_LEFT:
      if (record.nCtrlID == kYEdit) SetActiveCtrl(kXEdit);
      break;
    case VK_UP: UndoPoint(); break;
    case VK_RIGHT:
      if (record.nCtrlID == kXEdit) {
        CWnd* y = GetDlgItem(kYEdit);
        if (y != nullptr && y->IsWindowVisible() && y->IsWindowEnabled()) SetActiveCtrl(kYEdit);
      }
      break;
    default: break;
  }
  return 1;
}

// Nothing changes when a value is lacking. Otherwise X and Y are cleared even if AppendPoint
// refuses the point, while the elevation stays in its edit as the start value for the next one.
void CTaniorePage::EnterPoint() {
  PT p(1e-16, 1e-16, 1e-16);
  double z = KCADEDIT_EMPTY;
  if (m_pSuite == nullptr || m_pSuite->GetXY(p, 0) == 0 || m_pZ == nullptr || m_pZ->GetReal(&z) == 0) {
    return;  // no point without its coordinates and elevation
  }
  Monitor(false);
  p.z = z;
  AppendPoint(p);
  m_pSuite->Reset();
  SetActiveCtrl(kXEdit);
  Monitor(true);
}

// The point is added first because CheckLinePoints judges whole lines, and it is removed again if
// the check fails. After elevations 10, 20, 30 a point at 25 is dropped, while another at 30
// stays.
void CTaniorePage::AppendPoint(PT p) {
  Monitor(false);
  while (m_Lines.GetSize() < m_nCurLine) m_Lines.Add(new CTanioreLine);
  auto* line = static_cast<CTanioreLine*>(m_Lines.GetAt(m_Lines.GetSize() - 1));
  line->m_Points.Add(p);
  if (CheckLinePoints(m_Lines, &m_dLow, &m_dHigh) != 0) {
    ShowPointNo(line->m_Points.GetSize());
  } else {
    line->m_Points.RemoveAt(line->m_Points.GetSize() - 1);
  }
  RedrawAllViews();
  Monitor(true);
}

void CTaniorePage::UndoPoint() {
  Monitor(false);
  auto* last = m_Lines.GetSize() > 0 ? static_cast<CTanioreLine*>(m_Lines.GetAt(m_Lines.GetSize() - 1)) : nullptr;
  if (last != nullptr && last->m_Points.GetSize() > 0) {
    last->m_Points.RemoveAt(last->m_Points.GetSize() - 1);
    ShowPointNo(last->m_Points.GetSize());
  } else if (m_nCurLine > 1) {
    --m_nCurLine;
    // The empty line must leave the list along with the count, or AppendPoint, which fills the
    // last line, would add to a different line than the one displayed.
    if (last != nullptr && m_Lines.GetSize() > m_nCurLine) {
      m_Lines.RemoveAt(m_Lines.GetSize() - 1);
      delete last;
    }
    ShowLineNo();
    ShowPointNo(CurrentLinePoints());
  }
  RedrawAllViews();
  Monitor(true);
  SetActiveCtrl(kXEdit);
}

void CTaniorePage::NextLine() {
  if (m_pSuite != nullptr) m_pSuite->Reset();
  SetActiveCtrl(kXEdit);
  // The count moves before the line is allocated. If the allocation fails, CurrentLinePoints gives
  // 0 for the absent line and AppendPoint adds it later.
  ++m_nCurLine;
  ShowLineNo();
  SetDlgItemText(kPointNo, "1");
  m_Lines.Add(new CTanioreLine);
  SetZ(0.0);
}

void CTaniorePage::Register() {
  try {
    // The check boxes are stored before generation starts, so they are kept even when the lines
    // are refused.
    CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
    ini.WriteInt(kKeyPutLn, IsDlgButtonChecked(kDrawLines) == BST_CHECKED ? 1 : 0);
    ini.WriteInt(kKeyInputZ, IsDlgButtonChecked(kInputZ) == BST_CHECKED ? 1 : 0);
    ContourSettings settings;
    settings.codeList = GetCodeList();
    settings.splitSw = GetSplitSw() != nullptr ? *GetSplitSw() : 0;
    settings.splitPrm = GetSplitPrm() != nullptr ? *GetSplitPrm() : 10;
    settings.drawLines = IsDlgButtonChecked(kDrawLines) == BST_CHECKED;
    CKDocument* document = GetDocument();
    // Comparing step numbers before and after tells whether GenerateContours left a new undo step;
    // this relies on later steps having higher numbers.
    int before = LastStepNumber(document);
    Generation made = GenerateContours(GetCmdData(), document, m_Lines, m_Pitch, settings, &m_dLow, &m_dHigh);
    // Without a result there is no question, and the lines stay for correction.
    if (made.done == 0) return;
    bool madeStep = LastStepNumber(document) > before;
    if (AfxMessageBox("データを確定してよろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
      Monitor(false);
      // Back to the state after construction: one empty line and a count of 1.
      DeleteLines();
      m_nCurLine = 1;
      ShowLineNo();
      SetDlgItemText(kPointNo, "1");
      m_Lines.Add(new CTanioreLine);
      RedrawAllViews();
      Monitor(true);
      SetZ(0.0);
    } else {
      Monitor(false);
      // Only a generation that changed the drawing made a step to take back;
      // without one, Undo would take back the user's earlier step.
      if (madeStep && document != nullptr) document->Undo();
      RedrawAllViews();
      Monitor(true);
    }
  } catch (...) {
    // Out of memory: what was made stays, the lines stay.
  }
}

// An item added here also needs a case in OnFuncExtCmd, and one in OnFuncUpdateUI if it can be
// disabled.
int CTaniorePage::OnFuncAppendCustomMenu(KDmTanioreGcsrFuncX*, const KGcsrData&, CMenu* menu) {
  if (menu == nullptr) return 1;
  menu->AppendMenu(MF_STRING, kMenuRegister, "登録へ");
  menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
  menu->AppendMenu(MF_STRING, kMenuNextLine, "次の線へ");
  menu->AppendMenu(MF_STRING, kMenuUndoPoint, "1点前に戻る");
  menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
  menu->AppendMenu(MF_STRING, kMenuCodeList, "分類コード指定");
  menu->AppendMenu(MF_STRING, kMenuPitch, "作図ピッチ");
  menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
  menu->AppendMenu(MF_STRING, kMenuKubun, "精度区分・地域分類");
  return 1;
}

int CTaniorePage::OnFuncAppendUndoMenu(KDmTanioreGcsrFuncX*, const KGcsrData&, CMenu*) { return 1; }

int CTaniorePage::OnFuncUpdateUI(KDmTanioreGcsrFuncX*, const KGcsrData&, CCmdUI* ui) {
  if (ui == nullptr) return 0;
  switch (ui->m_nID) {
    case kMenuRegister: ui->Enable(TRUE); return 1;
    // Matches the two cases in which UndoPoint has something to remove.
    case kMenuUndoPoint: ui->Enable(m_nCurLine > 1 || CurrentLinePoints() > 0); return 1;
    case kMenuNextLine: ui->Enable(CurrentLinePoints() > 0); return 1;
    default: return 0;
  }
}

int CTaniorePage::OnFuncExtCmd(KDmTanioreGcsrFuncX*, const KGcsrData&, KCmdData*, unsigned int id) {
  switch (id) {
    case kMenuRegister: Register(); return 1;
    case kMenuUndoPoint: UndoPoint(); return 1;
    case kMenuNextLine:
      if (CurrentLinePoints() > 0) NextLine();
      return 1;
    case kMenuCodeList: OnCodeListDlg(); return 1;
    case kMenuPitch: OnPitchDlg(); return 1;
    case kMenuKubun: SetDMKubunDlg(this); return 1;
    default: return 0;
  }
}

CString CTaniorePage::OnFuncSetMessage(KDmTanioreGcsrFuncX*, const KGcsrData&, CKDocView*) {
  // The prompt to pick a position appears only while X or Y is active in input mode 1, the mode
  // set in OnInitDialog.
  if (m_pSuite != nullptr && m_pSuite->HasCtrl(GetActiveCtrlID()) && m_pSuite->GetInpMode() == 1) {
    return MakePickXYPrompt("谷折構成点");
  }
  return CString();
}

// Draws a circle for the point still waiting for its elevation, then each entered line with its
// circles and labels. The device context gets its old pen and drawing mode back before the pen is
// deleted, since a selected pen must not be deleted.
void CTaniorePage::OnFuncMarkingStay(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                                     int) {
  if (dc == nullptr || func == nullptr) return;
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  COLORREF background = drawing != nullptr && drawing->Attr() != nullptr ? drawing->Attr()->bkColor : 0;
  COLORREF mark = func->OnMarkColor(data);
  CPen pen;
  // XOR with the background cancels it out and leaves the mark colour: mark 0x0000FF on background
  // 0xFFFFFF needs pen 0xFFFF00. The mask keeps only the three colour bytes.
  pen.CreatePen(PS_SOLID, 1, (mark ^ background) & 0xFFFFFF);
  CPen* oldPen = dc->SelectObject(&pen);
  int oldRop = dc->SetROP2(R2_XORPEN);
  dc->SetTextColor(mark);
  dc->SetBkMode(TRANSPARENT);
  if (GetActiveCtrlID() == kZEdit && HasXY()) {
    PT p;
    m_pSuite->GetXY(p, 0);
    POINT c = ToView(p, view);
    dc->Ellipse(c.x - kMarkRadius, c.y - kMarkRadius, c.x + kMarkRadius, c.y + kMarkRadius);
  }
  for (INT_PTR n = 0; n < m_Lines.GetSize(); ++n) {
    const auto* line = static_cast<const CTanioreLine*>(m_Lines.GetAt(n));
    for (INT_PTR i = 0; line != nullptr && i < line->m_Points.GetSize(); ++i) {
      const PT& p = line->m_Points.GetData()[i];
      POINT c = ToView(p, view);
      if (i > 0) dc->LineTo(c.x, c.y);
      dc->Ellipse(c.x - kMarkRadius, c.y - kMarkRadius, c.x + kMarkRadius, c.y + kMarkRadius);
      CString text;
      text.Format("%d-%d %-8.2f", static_cast<int>(n + 1), static_cast<int>(i + 1), p.z);
      dc->TextOut(c.x + 10, c.y + 10, text);
      // Sets the start of the segment to the next point; for the first point of a line this also
      // breaks the connection to the line before.
      dc->MoveTo(c.x, c.y);
    }
  }
  dc->SetROP2(oldRop);
  dc->SelectObject(oldPen);
  pen.DeleteObject();
}

void CTaniorePage::OnFuncMonitor(KDmTanioreGcsrFuncX*, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                                 const PT&, int) {
  // The test for points also protects the indexing below, which needs an existing line with at
  // least one point.
  if (dc == nullptr || GetActiveCtrlID() == kZEdit || CurrentLinePoints() == 0) return;
  const auto* line = static_cast<const CTanioreLine*>(m_Lines.GetAt(m_nCurLine - 1));
  PT from = line->m_Points.GetData()[line->m_Points.GetSize() - 1];
  PT to = p1;
  if (view != nullptr) {
    from *= view->GetMtrx();
    to *= view->GetMtrx();
  }
  Bormel_DrawRubber(dc, data, LN(from, to));
}
