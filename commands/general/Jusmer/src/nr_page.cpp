/*
 * Holds what the slope-symbol pages share: the type button, the two gap fields, the point entries
 * and the cursor hooks. Edit and pick notifications end in StorePoint, and the derived page reads
 * the points back through GetPoint when it previews or makes a symbol inside MakeInUndoStep. The
 * active control decides which point is meant, so prompts depend on where the focus is. Settings
 * are read when a page becomes active and written when it is left; InitSharedControls has to run
 * first, since it fills the edit and suite pointers.
 */
#include "nr_page.h"

#include <algorithm>
#include <cmath>

#include "Wendor/number.h"

using namespace jusmer;

namespace {

const char* const kTypeNames[] = {"タイプ1", "タイプ2", "タイプ3", "タイプ4", "タイプ5", "タイプ6"};
constexpr int kTypeCount = 6;
constexpr KindToolTable kTypeTools{kTypeNames, kTypeBitmaps, kTypeCount, 48, 48, 3, 2, kTypeCount};
constexpr int kTypeButtonSize = 54;  // pixels
const char* const kPointNames[] = {"１点目", "２点目", "３点目", "４点目"};

bool InGapRange(double v) { return v >= 0.0 && v <= kMaxGap; }

// A field's gap; 0.0 when it holds none.
double GapOf(const CKCadEdit* edit) {
  double v = KCADEDIT_EMPTY;
  // The finite check keeps NaN and infinity out of the rounding and drawing that use the gap.
  if (edit == nullptr || edit->GetReal(&v) == 0 || !std::isfinite(v)) return 0.0;
  return v;
}

bool IsEmptyField(CWnd* ctrl) {
  CString text;
  ctrl->GetWindowText(text);
  // A field holding only blanks counts as empty.
  text.Trim();
  return text.IsEmpty();
}

}  // namespace

CNrTypeButton::CNrTypeButton() : CKindToolButton(kTypeTools) {}

// In XOR mode, drawing the same figure a second time restores the pixels beneath it. The mask
// keeps the three colour bytes and drops the high byte, which in a COLORREF can select a palette
// entry.
CNrXorPen::CNrXorPen(CDC* dc, COLORREF colour, bool nullBrush)
    : m_pDC(dc), m_Pen(PS_SOLID, 1, colour & 0xFFFFFF) {
  if (m_pDC == nullptr) return;
  m_nOldRop = m_pDC->SetROP2(R2_XORPEN);
  m_pOldPen = m_pDC->SelectObject(&m_Pen);
  if (nullBrush) m_pOldBrush = m_pDC->SelectStockObject(NULL_BRUSH);
}

CNrXorPen::~CNrXorPen() {
  if (m_pDC != nullptr) {
    // The old objects go back first, because a GDI pen must not be deleted while it is selected in
    // a device context.
    if (m_pOldBrush != nullptr) m_pDC->SelectObject(m_pOldBrush);
    if (m_pOldPen != nullptr) m_pDC->SelectObject(m_pOldPen);
    if (m_nOldRop != 0) m_pDC->SetROP2(m_nOldRop);
  }
  m_Pen.DeleteObject();
}

CString MakeNrPointPrompt(const CKCadXYSuite* suite, const char* name) {
  // Input mode 1 is the one InitSharedControls sets; in other modes, or without a suite, the
  // prompt is empty.
  return suite != nullptr && suite->GetInpMode() == 1 ? MakePickPrompt(name) : CString();
}

void StepSpinValue(int value, CSpinButtonCtrl& spin, CKCadEdit& edit) {
  int lower = 0, upper = 0;
  spin.GetRange(lower, upper);
  // A spin range may be given with its ends swapped, hence the min and max. With 0 to 100, a value
  // of -1 becomes 0 and 101 becomes 100, and spin and edit both get the clamped value.
  value = std::clamp(value, std::min(lower, upper), std::max(lower, upper));
  spin.SendMessage(UDM_SETPOS, 0, MAKELONG(static_cast<WORD>(value), 0));
  edit.SetReal(value);
}

IMPLEMENT_DYNAMIC(CNrPage, CBasePage)

BEGIN_MESSAGE_MAP(CNrPage, CBasePage)
  ON_BN_CLICKED(kModeButton, OnModeSwitch)
  ON_CONTROL(DABN_SELCHANGE, kType, OnTypeChange)
  ON_NOTIFY(UDN_DELTAPOS, kTopSpin, OnTopSpin)
  ON_NOTIFY(UDN_DELTAPOS, kFootSpin, OnFootSpin)
END_MESSAGE_MAP()

CNrPage::CNrPage(UINT dialogId, CKCadSheet* sheet, int points)
    : CBasePage(dialogId, sheet), m_nPoints(std::clamp(points, 0, kMaxPoints)) {
  for (int k = 0; k < m_nPoints; ++k) {
    AddCtxHelp(PointX(k), CTXHELP_ASK);
    AddCtxHelp(PointY(k), CTXHELP_ASK);
  }
  AddCtxHelp(kType, "法面の種類を選択して下さい。");
  AddCtxHelp(kTopGap, "法上の絵柄を調整する値を入力して下さい。\n(法上からの間隔が広がります)");
  AddCtxHelp(kFootGap, "法下の絵柄を調整する値を入力して下さい。\n(法下側の絵柄の割合が広がります)");
  AddCtxHelp(kModeButton, "作図モードを切り替えます。");
}

CNrPage::~CNrPage() = default;

void CNrPage::DoDataExchange(CDataExchange* dx) {
  CBasePage::DoDataExchange(dx);
  DDX_Control(dx, kTopSpin, m_TopSpin);
  DDX_Control(dx, kFootSpin, m_FootSpin);
}

void CNrPage::InitSharedControls() {
  ResizeDlgItem(*this, kType, kTypeButtonSize, kTypeButtonSize);
  for (int k = 0; k < m_nPoints; ++k) {
    // Each point takes four consecutive ids: for k = 2 the labels are 20021 and 20022, the edits
    // 20023 and 20024.
    m_pSuites[k] = AddXYSuite(0, kPointXLabel + 4 * k, PointX(k), kPointYLabel + 4 * k, PointY(k));
    if (m_pSuites[k] == nullptr) continue;
    m_pSuites[k]->SetInpModeMask(1);
    m_pSuites[k]->SetInpMode(1);
  }
  struct Gap {
    int id;
    CKCadEdit*& edit;
    CSpinButtonCtrl& spin;
    // The edit and spin entries are references, so assigning g.edit below sets m_pTopGap or
    // m_pFootGap itself.
    double value;
  } gaps[] = {{kTopGap, m_pTopGap, m_TopSpin, m_dTopGap}, {kFootGap, m_pFootGap, m_FootSpin, m_dFootGap}};
  for (Gap& g : gaps) {
    g.edit = AddKCadEdit(g.id);
    if (g.edit == nullptr) continue;
    g.edit->SetFlags(KCADEDIT_REAL, 1);
    g.edit->SetRealDecimal(1);
    if (g.spin.m_hWnd != nullptr) {
      g.spin.SetRange(0, static_cast<short>(kMaxGap));
      // The spin counts whole steps while the edit shows one decimal: a gap of 12.4 puts the spin
      // at 12 and leaves 12.4 in the field.
      g.spin.SetPos(_f_round(g.value));
    }
    g.edit->SetReal(g.value);
  }
  m_TypeButton.SubclassDlgItem(kType, this);
  m_TypeButton.SetType(m_nType);
}

void CNrPage::ReadSettings() {
  CConditionIni ini(GetCmdData(), kSection);
  const auto kind = static_cast<int>(ini.GetInt("NrKind", 0));
  // A stored type outside 0 to 5 falls back to 0, so it cannot index past the six names and
  // bitmaps.
  m_nType = kind >= 0 && kind < kTypeCount ? kind : 0;
  m_dTopGap = ini.GetDouble("NrUe", 0.0);
  m_dFootGap = ini.GetDouble("NrSita", 0.0);
  // NaN fails both comparisons in InGapRange, so it becomes 0.0 as well.
  if (!InGapRange(m_dTopGap)) m_dTopGap = 0.0;
  if (!InGapRange(m_dFootGap)) m_dFootGap = 0.0;
}

void CNrPage::ShowSettings() {
  if (m_TypeButton.m_hWnd != nullptr) m_TypeButton.SetType(m_nType);
  if (m_pTopGap != nullptr) m_pTopGap->SetReal(m_dTopGap);
  if (m_pFootGap != nullptr) m_pFootGap->SetReal(m_dFootGap);
}

void CNrPage::WriteSettings() {
  // Without a window there are no fields to read, and the stored values stay as they are.
  if (m_hWnd == nullptr) return;
  CConditionIni ini(GetCmdData(), kSection);
  ini.WriteInt("NrKind", static_cast<unsigned>(m_TypeButton.GetType()));
  ini.WriteDouble("NrUe", ReadTopGap());
  ini.WriteDouble("NrSita", ReadFootGap());
}

// Reading also refreshes the member, so the page's copy follows the field.
double CNrPage::ReadTopGap() { return m_dTopGap = GapOf(m_pTopGap); }
double CNrPage::ReadFootGap() { return m_dFootGap = GapOf(m_pFootGap); }

BOOL CNrPage::OnSetActive() {
  CBasePage::OnSetActive();
  RestartInput(1);
  // The pages use the same keys, so rereading them here picks up a type or gap that another page
  // wrote when it was left. ReadSettings changes only the members; ShowSettings then brings the
  // controls into line.
  ReadSettings();
  ShowSettings();
  SetActiveCtrl(PointX(0));
  return TRUE;
}

BOOL CNrPage::OnKillActive() {
  BOOL result = CBasePage::OnKillActive();
  WriteSettings();
  return result;
}

void CNrPage::RedrawViews() {
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

void CNrPage::RestartInput(int flag) {
  for (int k = 0; k < m_nPoints; ++k) {
    // Flag 1 discards every point. Any other value keeps the entries whose state is 1 and only
    // clears the selection in the X fields. Both ways end with a redraw and the focus on the first
    // X field.
    if (flag == 1) {
      if (m_pSuites[k] != nullptr) m_pSuites[k]->Reset();
      m_Entries[k].state = 0;
    } else {
      if (m_pSuites[k] != nullptr) m_pSuites[k]->GetXEdit()->SelectClear();
      if (m_Entries[k].state != 1) m_Entries[k].state = 0;
    }
  }
  RedrawViews();
  SetActiveCtrl(PointX(0));
}

bool CNrPage::GetPoint(int k, PT& pt) const {
  // On failure pt is left untouched, so callers must check the result before using it.
  if (k < 0 || k >= m_nPoints || !m_Entries[k].Given()) return false;
  pt = m_Entries[k].pt;
  return true;
}

bool CNrPage::AllGiven() const {
  for (int k = 0; k < m_nPoints; ++k) {
    if (!m_Entries[k].Given()) return false;
  }
  return true;
}

int CNrPage::PointOf(int ctrlId) const {
  // Only this page's own points match: on a three-point page, 20027, the X field of the fourth
  // point, gives -1.
  for (int k = 0; k < m_nPoints; ++k) {
    if (ctrlId == PointX(k) || ctrlId == PointY(k)) return k;
  }
  return -1;
}

void CNrPage::StorePoint(int k, const PT& pt) {
  if (k < 0 || k >= m_nPoints) return;
  m_Entries[k].pt = pt;
  m_Entries[k].state = 1;
}

int CNrPage::MakeInUndoStep(const std::function<int()>& make) {
  KCmdData* cmd = GetCmdData();
  CKDocument* document = cmd != nullptr ? cmd->m_pDocument : nullptr;
  if (document == nullptr) return 0;
  // The block is opened before make and closed whatever it returns; only a result other than 0
  // gets a title and a document update.
  document->UndoBlock(0);
  const int result = make();
  if (result != 0) {
    CString title;
    // The name is left-aligned and padded with blanks; a name longer than 30 is not cut.
    title.Format("%-30s", static_cast<const char*>(cmd->GetProName()));
    document->SetUndoTitle(title);
    cmd->DocUpdate();
  }
  document->UndoBlock(1);
  document->AfterUndoBlock();
  return result;
}

void CNrPage::MoveOn(int ctrlId, bool previous) {
  CWnd* next = GetNextDlgTabItem(GetDlgItem(ctrlId), previous ? TRUE : FALSE);
  if (next != nullptr) SetActiveCtrl(next->GetDlgCtrlID());
}

// The shared controls' handlers.

void CNrPage::OnModeSwitch() {
  // This clears the entries as RestartInput(1) does, but leaves out the redraw and the focus
  // change because the page is about to be switched.
  for (int k = 0; k < m_nPoints; ++k) {
    if (m_pSuites[k] != nullptr) m_pSuites[k]->Reset();
    m_Entries[k].state = 0;
  }
  if (CKCadSheet* sheet = GetSheet()) sheet->NextPage();
}

void CNrPage::OnTypeChange() {
  m_nType = m_TypeButton.GetType();
  // The redraw lets a preview pick up the new type.
  RedrawViews();
}

void CNrPage::StepGap(NMHDR* header, LRESULT* result, CKCadEdit* edit, CSpinButtonCtrl& spin, double& member) {
  *result = 1;  // the spin's own position is not kept
  if (edit == nullptr) return;
  const auto* step = reinterpret_cast<const NMUPDOWN*>(header);
  // The step starts from the field, not the spin, so typed values count. From 12.4 with a delta of
  // 1, it rounds to 12 and sets 13; from 100 it stays at 100. The member is then read back from
  // the field.
  member = GapOf(edit);
  StepSpinValue(_f_round(member) + step->iDelta, spin, *edit);
  member = GapOf(edit);
  AfterSpinStep();
}

void CNrPage::OnTopSpin(NMHDR* header, LRESULT* result) { StepGap(header, result, m_pTopGap, m_TopSpin, m_dTopGap); }

void CNrPage::OnFootSpin(NMHDR* header, LRESULT* result) {
  StepGap(header, result, m_pFootGap, m_FootSpin, m_dFootGap);
}

BOOL CNrPage::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    const int focus = ::GetDlgCtrlID(msg->hwnd);
    // Enter on these buttons skips CBasePage and goes straight to CQualmorDialog. An
    // m_nEnterButton of 0 means the page has no such button.
    if (focus == kType || (m_nEnterButton != 0 && focus == m_nEnterButton)) {
      return CQualmorDialog::PreTranslateMessage(msg);
    }
  }
  return CBasePage::PreTranslateMessage(msg);
}

CString CNrPage::OnGetCtxHelpText(int ctrlId) {
  const int k = PointOf(ctrlId);
  // The constructor registers the point fields with CTXHELP_ASK instead of a text, so their help
  // is built here from the point's name.
  if (k < 0) return CString();
  return ctrlId == PointX(k) ? MakeXInputHelp(kPointNames[k]) : MakeYInputHelp(kPointNames[k]);
}

// The host's notifications.

int CNrPage::FocusInstead(int ctrlId) {
  const int k = PointOf(ctrlId);
  if (k < 0) return 0;
  // Only a suite in input mode 1 can redirect the focus.
  auto empty = [this](int point, bool x) {
    const CKCadXYSuite* suite = m_pSuites[point];
    return suite != nullptr && suite->GetInpMode() == 1 && (x ? suite->GetXEdit() : suite->GetYEdit())->IsDblEmtpy();
  };
  // Fields are to be filled in order, and only the one just before is checked: Y of point 2 leads
  // back to an empty X of point 2, and X of point 3 to an empty Y of point 2.
  if (ctrlId == PointY(k) && empty(k, true)) return PointX(k);
  if (ctrlId == PointX(k) && k > 0 && empty(k - 1, false)) return PointY(k - 1);
  return 0;
}

void CNrPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  const int instead = FocusInstead(record.nCtrlID);
  if (instead != 0 && instead != record.nCtrlID) {
    SetActiveCtrl(instead);
    return;
  }
  CBasePage::OnBormel_CtrlSetActive(record);
}

int CNrPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  if ((record.nCtrlID == kTopGap || record.nCtrlID == kFootGap) && record.pszText != nullptr) {
    // Both ends are allowed: 100 is accepted, 101 is refused with 0.
    return InGapRange(_AtoD(record.pszText)) ? 1 : 0;
  }
  return 1;
}

bool CNrPage::GapChanged(const BORMEL_EDITCHANGE& record) {
  if (record.nCtrlID != kTopGap && record.nCtrlID != kFootGap) return false;
  RedrawViews();
  // Going forward runs from the top gap to the foot gap to point 1; going back leads to the top
  // gap from either field.
  const int next = record.nCtrlID == kTopGap ? kFootGap : PointX(0);
  if (record.ShouldGotoNextCtrl()) {
    SetActiveCtrl(next);
  } else if (record.ShouldGotoPrevCtrl()) {
    SetActiveCtrl(kTopGap);
  }
  return true;
}

bool CNrPage::EmptyPointChanged(const BORMEL_EDITCHANGE& record) {
  const int k = PointOf(record.nCtrlID);
  // A null text is not treated as empty; only a zero-length string leaves the command at point 1
  // or restarts the input at a later point.
  if (k < 0 || record.pszText == nullptr || record.pszText[0] != '\0') return false;
  if (k == 0) {
    if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
  } else {
    RestartInput(1);
  }
  return true;
}

int CNrPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  CWnd* ctrl = GetDlgItem(record.nCtrlID);
  const int k = PointOf(record.nCtrlID);
  // The same rule as in EmptyPointChanged, applied when the focus is about to move and judged by
  // the window text. Returning 1 here skips FixEditOnNextFocus.
  if (k >= 0 && ctrl != nullptr && ctrl->IsKindOf(RUNTIME_CLASS(CKCadEdit)) && ::IsWindow(ctrl->m_hWnd) &&
      IsEmptyField(ctrl)) {
    if (k == 0) {
      if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    } else {
      RestartInput(1);
    }
    return 1;
  }
  return FixEditOnNextFocus(*this, record);
}

int CNrPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) {
  // The first matching pair of key and control wins, so a page's table should hold each pair once.
  for (const ArrowMove& m : ArrowMoves()) {
    if (m.key == record.nKey && m.from == record.nCtrlID) {
      SetActiveCtrl(m.to);
      return 1;
    }
  }
  return 0;
}

// The hooks.

int CNrPage::OnFuncAppendCustomMenu(CPlugInGcsrFunc*, const KGcsrData&, CMenu* menu) {
  if (menu != nullptr) menu->AppendMenu(MF_STRING, kRestartMenu, "最初から入力");
  return 1;
}

int CNrPage::OnFuncExtCmd(CPlugInGcsrFunc*, const KGcsrData&, KCmdData*, unsigned int id) {
  if (id != kRestartMenu) return 0;
  RestartInput(1);
  return 1;
}

CString CNrPage::OnFuncSetMessage(CPlugInGcsrFunc*, const KGcsrData&, CKDocView*) {
  const int k = PointOf(GetActiveCtrlID());
  return k >= 0 ? MakeNrPointPrompt(m_pSuites[k], kPointNames[k]) : CString();
}

void CNrPage::DrawLine(CKDocView* view, CDC* dc, const PT& a, const PT& b) {
  if (view == nullptr || dc == nullptr) return;
  // XY converts in place, so copies are transformed and the caller's points stay in document
  // coordinates.
  PT p = a, q = b;
  view->GetMtrx().XY(&p.x, &p.y);
  view->GetMtrx().XY(&q.x, &q.y);
  dc->MoveTo(_f_round(p.x), _f_round(p.y));
  dc->LineTo(_f_round(q.x), _f_round(q.y));
}

COLORREF CNrPage::XorColour(COLORREF colour) const {
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  const UmbrelAttr* attr = drawing != nullptr ? drawing->Attr() : nullptr;
  const COLORREF background = attr != nullptr ? attr->bkColor : 0;
  // XOR with the background cancels out when the pen is drawn over it. Red 0x0000FF on white
  // 0xFFFFFF gives a pen of 0xFFFF00, which shows as 0x0000FF on that white. Without drawing
  // attributes the background counts as 0 and the colour stays unchanged.
  return (colour ^ background) & 0xFFFFFF;
}
