/*
 * Turns three entered points into one slope symbol. Edit notifications store the points in the
 * base page and move the focus, and a confirmed third point goes through RunNr1 and ExecuteNr1 to
 * MakeNr1. Meanwhile the monitor hook previews the symbol from the stored points, the cursor and
 * the current type and gaps.
 */
#include "nr1_page.h"

#include "Bormel/functions.h"
#include "Gorvane/slope.h"

using namespace jusmer;

IMPLEMENT_DYNAMIC(CNr1Page, CNrPage)

CNr1Page::CNr1Page(CKCadSheet* sheet) : CNrPage(kSinglePage, sheet, 3) {}

CNr1Page::~CNr1Page() = default;

BOOL CNr1Page::OnInitDialog() {
  CNrPage::OnInitDialog();  // reads the keys
  InitSharedControls();
  return TRUE;
}

void CNr1Page::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  if (GapChanged(record) || EmptyPointChanged(record)) return;
  CKCadXYSuite* suite = FindXYSuite(record.nCtrlID);
  const int k = PointOf(record.nCtrlID);
  if (suite == nullptr || k < 0) return;
  const bool next = record.ShouldGotoNextCtrl() != 0;
  const bool previous = record.ShouldGotoPrevCtrl() != 0;
  switch (record.nChangeKind) {
    case BORMEL_EC_X:
      if (record.pt.x == KCADEDIT_EMPTY) GetCmdData()->DoExit();
      StorePoint(k, record.pt);
      break;
    case BORMEL_EC_Y:
      if (record.pt.y == KCADEDIT_EMPTY) GetCmdData()->DoExit();
      StorePoint(k, record.pt);
      if (k == 2 && record.ShouldFixData()) {
        // A successful run has already restarted the input and set the focus, so this returns
        // before MoveOn could shift it.
        RunNr1();
        return;
      }
      break;
    // Both coordinates come from the suite here, and the case sets the focus itself, so it returns
    // instead of breaking.
    case BORMEL_EC_XY: {
      PT pt(1e-16, 1e-16, 1e-16);
      suite->GetXY(pt, 0);
      StorePoint(k, pt);
      if (k == 0) {
        if (next) SetActiveCtrl(PointX(1));
        else if (previous) SetActiveCtrl(PointX(0));
      } else if (k == 1) {
        SetActiveCtrl(PointX(2));
        if (next) SetActiveCtrl(PointX(2));
        else if (previous) SetActiveCtrl(PointX(1));
      } else if (record.ShouldFixData()) {
        RunNr1();
      }
      return;
    }
    default: return;
  }
  if (!record.ShouldStayThisCtrl()) MoveOn(record.nCtrlID, previous);
}

int CNr1Page::RunNr1() {
  CKGcsr* cursor = GetGcsr();
  if (cursor != nullptr) cursor->MonitorOFF();
  const int result = ExecuteNr1();
  if (cursor != nullptr) cursor->MonitorON();
  // This has to follow ExecuteNr1, because a restart clears the entries that GetPoint reads.
  if (result != 0) RestartInput(1);
  return result;
}

int CNr1Page::ExecuteNr1() {
  return MakeInUndoStep([this] {
    PT points[3];
    // Returning 0 for a missing point makes MakeInUndoStep skip the title and the document update.
    if (!GetPoint(0, points[0]) || !GetPoint(1, points[1]) || !GetPoint(2, points[2])) return 0;
    const double top = ReadTopGap();
    const double foot = ReadFootGap();
    return MakeNr1(GetGcsr(), static_cast<unsigned short>(m_TypeButton.GetType()), points, top, foot);
  });
}

void CNr1Page::OnFuncMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                             const PT& p1, const PT&, int) {
  const int k = PointOf(GetActiveCtrlID());
  PT first, second;
  // Point 1 has no preview, as there is no earlier point to draw from.
  if (k <= 0 || view == nullptr || dc == nullptr || !GetPoint(0, first)) return;
  if (k == 2 && !GetPoint(1, second)) return;
  if (m_pSuites[k] == nullptr || m_pSuites[k]->GetInpMode() != 1) return;
  const COLORREF colour = func != nullptr ? func->OnMonitorColor(data) : data.monitorColor;
  // The pen must exist before the first DrawLine, which uses whatever pen is selected; its
  // destructor restores the context on return.
  CNrXorPen pen(dc, XorColour(colour), true);
  DrawLine(view, dc, first, p1);
  if (k != 2) return;
  DrawLine(view, dc, second, p1);
  // The cursor position stands in for the third point, which is not stored yet.
  PT triangle[3] = {first, second, p1};
  MakeNr1Mark(view, dc, static_cast<unsigned short>(GetType()), triangle, ReadTopGap(), ReadFootGap());
}

void CNr1Page::OnFuncMarkingStay(CPlugInGcsrFunc*, const KGcsrData& data, CKDocView* view, CDC* dc, int) {
  PT first, second;
  if (PointOf(GetActiveCtrlID()) != 2 || view == nullptr || dc == nullptr || !GetPoint(0, first) ||
      !GetPoint(1, second)) {
    return;
  }
  // XY converts in place, so it works on the local copies and leaves the stored points in document
  // coordinates.
  view->GetMtrx().XY(&first.x, &first.y);
  view->GetMtrx().XY(&second.x, &second.y);
  Bormel_DrawMarkLine(dc, data, first, second);
}

std::span<const CNrPage::ArrowMove> CNr1Page::ArrowMoves() const {
  // The table is static because the returned span only refers to it. Down from point 3 has no
  // entry, so OnBormel_ArrowKey returns 0 for it.
  static constexpr ArrowMove kMoves[] = {
      {VK_LEFT, PointY(0), PointX(0)},  {VK_LEFT, PointY(1), PointX(1)},  {VK_LEFT, PointY(2), PointX(2)},
      {VK_UP, PointX(0), kFootGap},     {VK_UP, PointY(0), kFootGap},     {VK_UP, PointX(1), PointX(0)},
      {VK_UP, PointY(1), PointX(0)},    {VK_UP, PointX(2), PointX(1)},    {VK_UP, PointY(2), PointX(1)},
      {VK_RIGHT, PointX(0), PointY(0)}, {VK_RIGHT, PointX(1), PointY(1)}, {VK_RIGHT, PointX(2), PointY(2)},
      {VK_DOWN, PointX(0), PointX(1)},  {VK_DOWN, PointY(0), PointX(1)},  {VK_DOWN, PointX(1), PointX(2)},
      {VK_DOWN, PointY(1), PointX(2)},
  };
  return kMoves;
}
