/*
 * Collects four points, a count and an angle, previews the row of symbols between the two slope
 * lines and stores it in the drawing. Edit notifications store the points; once all four are
 * given, UpdateCount derives the count from them and sets its upper limit. Edits and sliders
 * mirror each other, and the fields are read again before each preview and before the row is made,
 * so both work from what the fields show. A successful run restarts the input, which empties the
 * points and disables the count controls and the run button.
 */
#include "nrs_page.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Gorvane/slope.h"

using namespace jusmer;

IMPLEMENT_DYNAMIC(CNrsPage, CNrPage)

BEGIN_MESSAGE_MAP(CNrsPage, CNrPage)
  ON_BN_CLICKED(kRun, OnRun)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CNrsPage::CNrsPage(CKCadSheet* sheet) : CNrPage(kRowPage, sheet, 4) {
  m_nEnterButton = kRun;
  AddCtxHelp(kCount, "配置する法面記号の個数を入力して下さい。");
  AddCtxHelp(kAngle, "法面記号の配置角度を入力して下さい。");
  AddCtxHelp(kRun, "法面を作図します。");
}

CNrsPage::~CNrsPage() = default;

void CNrsPage::DoDataExchange(CDataExchange* dx) {
  CNrPage::DoDataExchange(dx);
  DDX_Control(dx, kCountSlider, m_CountSlider);
  DDX_Control(dx, kAngleSlider, m_AngleSlider);
}

BOOL CNrsPage::OnInitDialog() {
  CNrPage::OnInitDialog();  // reads the keys
  m_nCount = m_nAngle = m_nMaxCount = 0;
  InitSharedControls();
  for (CKCadEdit** edit : {&m_pCount, &m_pAngle}) {
    *edit = AddKCadEdit(edit == &m_pCount ? kCount : kAngle);
    if (*edit == nullptr) continue;
    (*edit)->SetFlags(KCADEDIT_INT, 1);
    (*edit)->SetInt(0);
  }
  if (m_CountSlider.m_hWnd != nullptr) {
    m_CountSlider.SetPos(0);
    m_CountSlider.SetRange(0, 0);
  }
  if (m_AngleSlider.m_hWnd != nullptr) {
    m_AngleSlider.SetPos(0);
    // A trackbar starts with the range 0 to 100, so negative angles can be reached only after this
    // call.
    m_AngleSlider.SetRange(-kMaxAngle, kMaxAngle);
  }
  EnableCount(FALSE);
  EnableRun(FALSE);
  return TRUE;
}

void CNrsPage::WriteSettings() {
  if (m_pAngle != nullptr && m_pAngle->GetInt(&m_nAngle) == 0) m_nAngle = 0;
  CNrPage::WriteSettings();
}

// Stops at the first missing point, so on false the array may be partly filled and must not be
// used.
bool CNrsPage::GetPoints(PT (&points)[4]) const {
  for (int k = 0; k < 4; ++k) {
    if (!GetPoint(k, points[k])) return false;
  }
  return true;
}

// A missing edit and one whose GetInt gives 0 both yield 0, so no earlier value survives in the
// members.
void CNrsPage::ReadCountAndAngle() {
  if (m_pCount == nullptr || m_pCount->GetInt(&m_nCount) == 0) m_nCount = 0;
  if (m_pAngle == nullptr || m_pAngle->GetInt(&m_nAngle) == 0) m_nAngle = 0;
}

unsigned short CNrsPage::CountArg() const {
  // Clamped before the cast because narrowing would wrap: -1 would turn into 65535 and 70000 into
  // 4464, whereas they give 0 and 65535 here.
  return static_cast<unsigned short>(std::clamp(m_nCount, 0, static_cast<int>(USHRT_MAX)));
}

short CNrsPage::AngleArg() const { return static_cast<short>(std::clamp(m_nAngle, SHRT_MIN + 0, SHRT_MAX + 0)); }

void CNrsPage::SetCountRange(int top) {
  if (m_CountSlider.m_hWnd == nullptr) return;
  // An automatic count of 0 leaves the slider nothing to choose: 0 .. 0.
  m_CountSlider.SetRange(top > 0 ? 1 : 0, top);
}

void CNrsPage::EnableCount(BOOL enable) {
  for (int id : {kCount, kCountSlider}) {
    if (CWnd* ctrl = GetDlgItem(id)) ctrl->EnableWindow(enable);
  }
}

void CNrsPage::EnableRun(BOOL enable) {
  if (CWnd* run = GetDlgItem(kRun)) run->EnableWindow(enable);
}

// Does nothing until all four points are given. After that, each accepted coordinate replaces a
// count the user chose with the automatic one.
void CNrsPage::UpdateCount() {
  PT points[4];
  if (!GetPoints(points)) return;
  m_nMaxCount = m_nCount = GetNrsNum(points);
  // The range has to come before the position, as a trackbar limits its position to its range:
  // with 0 .. 0 still set, a count of 12 would end up at 0.
  SetCountRange(m_nMaxCount);
  if (m_CountSlider.m_hWnd != nullptr) m_CountSlider.SetPos(m_nCount);
  if (m_pCount != nullptr) m_pCount->SetInt(m_nCount);
}

void CNrsPage::RestartInput(int flag) {
  EnableCount(FALSE);
  EnableRun(FALSE);
  if (flag == 1) {
    m_nCount = m_nAngle = 0;
    if (m_pCount != nullptr) m_pCount->SetInt(0);
    SetCountRange(0);
    if (m_CountSlider.m_hWnd != nullptr) m_CountSlider.SetPos(0);
    if (m_pAngle != nullptr) m_pAngle->SetInt(0);
    if (m_AngleSlider.m_hWnd != nullptr) m_AngleSlider.SetPos(0);
  }
  // Called last, because it redraws the views and moves the focus, which should find the controls
  // and values already reset.
  CNrPage::RestartInput(flag);
}

int CNrsPage::ExecuteNrs() {
  return MakeInUndoStep([this] {
    PT points[4];
    if (!GetPoints(points)) return 0;
    const double top = ReadTopGap();
    const double foot = ReadFootGap();
    ReadCountAndAngle();
    return MakeNrs(GetGcsr(), static_cast<unsigned short>(m_TypeButton.GetType()), points, CountArg(), AngleArg(),
                   top, foot);
  });
}

void CNrsPage::OnRun() {
  // Flag 1 empties the points, so pressing the button twice does not store the same row again.
  if (ExecuteNrs() != 0) RestartInput(1);
}

// Both sliders report here, and the position is asked of the slider itself because `pos` carries
// it only for the thumb codes, not for keys or clicks in the channel.
void CNrsPage::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  HWND hwnd = bar != nullptr ? bar->m_hWnd : nullptr;
  // The null test keeps a scroll message without a control from matching a slider that has no
  // window, whose handle is null as well.
  if (hwnd != nullptr && hwnd == m_CountSlider.m_hWnd) {
    m_nCount = m_CountSlider.GetPos();
    if (m_pCount != nullptr) m_pCount->SetInt(m_nCount);
  } else if (hwnd != nullptr && hwnd == m_AngleSlider.m_hWnd) {
    m_nAngle = m_AngleSlider.GetPos();
    if (m_pAngle != nullptr) m_pAngle->SetInt(m_nAngle);
  } else {
    CWnd::OnHScroll(code, pos, bar);
    return;
  }
  // Comes after the edit is set, since the row preview takes count and angle from the edits.
  RedrawViews();
}

// The host's notifications.

int CNrsPage::FocusInstead(int ctrlId) {
  // With a point missing there is no automatic count for the present points to limit an entry, so
  // point 4 is asked for first.
  if (ctrlId == kCount && !AllGiven()) return PointX(3);
  return CNrPage::FocusInstead(ctrlId);
}

int CNrsPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  if (record.pszText != nullptr) {
    if (record.nCtrlID == kCount) {
      const int n = std::atoi(record.pszText);
      // With an automatic count of 12, 12 is accepted and 13 refused. Empty text reads as 0 and is
      // refused too, while for the angle below 0 is valid.
      return n > 0 && n <= m_nMaxCount ? 1 : 0;
    }
    if (record.nCtrlID == kAngle) {
      const int a = std::atoi(record.pszText);
      return a >= -kMaxAngle && a <= kMaxAngle ? 1 : 0;
    }
  }
  return CNrPage::OnBormel_EditChanging(record);
}

void CNrsPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  if (GapChanged(record)) return;
  const bool next = record.ShouldGotoNextCtrl() != 0;
  const bool previous = record.ShouldGotoPrevCtrl() != 0;
  // Next wins over previous; with neither the focus stays where it is.
  auto goOn = [&](int after, int before) {
    if (next) {
      SetActiveCtrl(after);
    } else if (previous) {
      SetActiveCtrl(before);
    }
  };
  if (record.nCtrlID == kCount) {
    RedrawViews();
    ReadCountAndAngle();
    if (m_CountSlider.m_hWnd != nullptr) m_CountSlider.SetPos(m_nCount);
    goOn(kAngle, PointX(3));
    return;
  }
  if (record.nCtrlID == kAngle) {
    RedrawViews();
    ReadCountAndAngle();
    if (m_AngleSlider.m_hWnd != nullptr) m_AngleSlider.SetPos(m_nAngle);
    goOn(kRun, kCount);
    return;
  }
  // Has to precede the switch: an empty coordinate ends or restarts the input and is not to be
  // stored as a point.
  if (EmptyPointChanged(record)) return;
  CKCadXYSuite* suite = FindXYSuite(record.nCtrlID);
  const int k = PointOf(record.nCtrlID);
  if (suite == nullptr || k < 0) return;
  auto offerRun = [&] {
    EnableCount(TRUE);
    EnableRun(TRUE);
  };
  switch (record.nChangeKind) {
    case BORMEL_EC_X:
      if (record.pt.x == KCADEDIT_EMPTY) GetCmdData()->DoExit();
      // The state becomes 1 already with the X; as long as the stored Y is KCADEDIT_EMPTY, Given()
      // still reports the point as missing.
      StorePoint(k, record.pt);
      UpdateCount();
      break;
    case BORMEL_EC_Y:
      if (record.pt.y == KCADEDIT_EMPTY) GetCmdData()->DoExit();
      StorePoint(k, record.pt);
      UpdateCount();
      if (k == 3) offerRun();
      if (!record.ShouldStayThisCtrl() && k == 3 && !previous) SetActiveCtrl(kAngle);
      break;
    case BORMEL_EC_XY: {
      PT pt(1e-16, 1e-16, 1e-16);
      // Both coordinates arrive at once here and are taken from the suite, not from the record.
      suite->GetXY(pt, 0);
      StorePoint(k, pt);
      if (k == 3) {
        offerRun();
        UpdateCount();
        SetActiveCtrl(kAngle);
        // Point 4 leaves the focus on the angle by default, on the run button for next and on
        // point 3's X for previous.
        if (next) {
          SetActiveCtrl(kAngle);
          SetActiveCtrl(kRun);
        } else if (previous) {
          SetActiveCtrl(PointX(2));
        }
        return;
      }
      UpdateCount();
      // k is at most 2 here, so k + 1 is a valid point. Points 2 and 3 move on even without a
      // direction; point 1 moves only when one is given.
      if (k > 0) SetActiveCtrl(PointX(k + 1));
      goOn(PointX(k + 1), PointX(k));
      return;
    }
    default: return;
  }
  // Moves relative to the edit that changed, not to the active control, so point 4's Y leads to
  // the angle, the tab stop after it.
  if (!record.ShouldStayThisCtrl()) MoveOn(record.nCtrlID, previous);
}

int CNrsPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) {
  // The sliders take their own keys.
  if (record.nCtrlID == kCountSlider || record.nCtrlID == kAngleSlider) return 0;
  return CNrPage::OnBormel_ArrowKey(record);
}

std::span<const CNrPage::ArrowMove> CNrsPage::ArrowMoves() const {
  // Static because the returned span only refers to the array, which must outlive the call.
  static constexpr ArrowMove kMoves[] = {
      {VK_LEFT, PointY(0), PointX(0)},  {VK_LEFT, PointY(1), PointX(1)},  {VK_LEFT, PointY(2), PointX(2)},
      {VK_LEFT, PointY(3), PointX(3)},  {VK_UP, PointX(0), kFootGap},     {VK_UP, PointY(0), kFootGap},
      {VK_UP, PointX(1), PointX(0)},    {VK_UP, PointY(1), PointX(0)},    {VK_UP, PointX(2), PointX(1)},
      {VK_UP, PointY(2), PointX(1)},    {VK_UP, PointX(3), PointX(2)},    {VK_UP, PointY(3), PointX(2)},
      {VK_RIGHT, PointX(0), PointY(0)}, {VK_RIGHT, PointX(1), PointY(1)}, {VK_RIGHT, PointX(2), PointY(2)},
      {VK_RIGHT, PointX(3), PointY(3)}, {VK_DOWN, PointX(0), PointX(1)},  {VK_DOWN, PointY(0), PointX(1)},
      {VK_DOWN, PointX(1), PointX(2)},  {VK_DOWN, PointY(1), PointX(2)},  {VK_DOWN, PointX(2), PointX(3)},
      {VK_DOWN, PointY(2), PointX(3)},
  };
  return kMoves;
}

// The hooks.

int CNrsPage::OnFuncAppendCustomMenu(CPlugInGcsrFunc* func, const KGcsrData& data, CMenu* menu) {
  CNrPage::OnFuncAppendCustomMenu(func, data, menu);
  if (menu != nullptr) menu->AppendMenu(MF_STRING, kConfirmMenu, "確定");
  return 1;
}

int CNrsPage::OnFuncUpdateUI(CPlugInGcsrFunc*, const KGcsrData&, CCmdUI* ui) {
  // Returning 0 leaves other menu items alone; only the confirm item is answered for.
  if (ui == nullptr || ui->m_nID != kConfirmMenu) return 0;
  ui->Enable(AllGiven() ? TRUE : FALSE);
  return 1;
}

int CNrsPage::OnFuncExtCmd(CPlugInGcsrFunc* func, const KGcsrData& data, KCmdData* cmd, unsigned int id) {
  if (id == kConfirmMenu) {
    if (ExecuteNrs() != 0) RestartInput(1);
    // Reports the command as handled even when no row was made.
    return 1;
  }
  return CNrPage::OnFuncExtCmd(func, data, cmd, id);
}

void CNrsPage::OnFuncMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int) {
  if (view == nullptr || dc == nullptr) return;
  const int k = PointOf(GetActiveCtrlID());
  if (k == 0 || k == 1) return;
  // Only sides before the active point are marked: point 3 active gives side 1-2, point 4 adds
  // 2-3, and any other control gives all four, the last closing 4 to 1. Sides with a missing end
  // are skipped.
  const int sides = k == 2 ? 1 : k == 3 ? 2 : 4;
  const COLORREF colour = func != nullptr ? func->OnMarkColor(data) : data.markColor;
  CNrXorPen pen(dc, XorColour(colour), false);
  for (int i = 0; i < sides; ++i) {
    PT a, b;
    if (GetPoint(i, a) && GetPoint((i + 1) % 4, b)) DrawLine(view, dc, a, b);
  }
  PT points[4];
  // The whole row is previewed only while no coordinate edit is active and all points are given.
  if (k >= 0 || !GetPoints(points)) return;
  const double top = ReadTopGap();
  const double foot = ReadFootGap();
  ReadCountAndAngle();
  MakeNrsMark(view, dc, static_cast<unsigned short>(GetType()), points, CountArg(), AngleArg(), top, foot);
}

void CNrsPage::OnFuncMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                             const PT&, int) {
  const int k = PointOf(GetActiveCtrlID());
  // Point 1 has no predecessor to draw from, and -1 means no coordinate edit is active.
  if (k <= 0 || view == nullptr || dc == nullptr) return;
  if (m_pSuites[k] == nullptr || m_pSuites[k]->GetInpMode() != 1) return;
  const COLORREF colour = func != nullptr ? func->OnMonitorColor(data) : data.monitorColor;
  CNrXorPen pen(dc, XorColour(colour), true);
  PT before, first;
  if (GetPoint(k - 1, before)) DrawLine(view, dc, before, p1);
  // Point 4 also gets the closing side, so the cursor is joined to both point 3 and point 1.
  if (k == 3 && GetPoint(0, first)) DrawLine(view, dc, p1, first);
}
