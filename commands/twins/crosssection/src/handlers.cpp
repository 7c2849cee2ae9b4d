/*
 * Answers the page's control events: checks a typed length, moves between edits, passes Enter on,
 * and starts creation once the placement is complete. A change leads on from name to ground height
 * to the left grid, and from DL to placement X and then Y. After the placement the page goes back
 * to the name, ready for another section.
 */
#include "crosssection/handlers.h"

#include "Nurvel/nurvel.h"
#include "Pendrel/document.h"
#include "command/form_moves.h"
#include "command/shared_geometry.h"
#include "crosssection/ids.h"

using namespace crosssection;

int CrossSectionEditChanging(KCmdData* cmd, const BORMEL_EDITCHANGE& record) {
  if (record.nChangeKind != BORMEL_EC_LENGTH) return 1;
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  if (drawing == nullptr) return 0;
  UMBRELROOT root(drawing);
  UMBRELDIVISION division(drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  // The range holds for division units, so the value goes through the inverted matrix before the
  // check.
  MTRX toDivision = ~GetDivisionMtrx(division.GetStatus() == UMBRELST_OK ? division.GetRec() : nullptr, 1);
  double value = record.dValue;
  toDivision.D(&value);
  return InLengthRange(value) ? 1 : 0;
}

int CrossSectionArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record) {
  // Each entry is a control, the one above and the one below; 0 ends the chain, and the grids are
  // left out.
  static constexpr UpDownMove kMoves[] = {
      {kName, 0, kGroundHeight}, {kGroundHeight, kName, kDl}, {kDl, kGroundHeight, kPlaceX}, {kPlaceX, kDl, 0}};
  return MoveByUpDown(page, record, kMoves);
}

LRESULT CrossSectionGridEnterKey(CWnd& page) {
  for (HWND child = ::GetTopWindow(page.m_hWnd); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // FromHandlePermanent gives NULL for a window without its own MFC object, so plain labels are
    // passed over.
    CWnd* w = CWnd::FromHandlePermanent(child);
    if (w == nullptr || !w->IsKindOf(RUNTIME_CLASS(CNurvel))) continue;
    CLumrelGridCtrl* grid = static_cast<CNurvel*>(w)->GetGridCtrl();
    if (grid->GetAnyFocus()) {
      ::PostMessageA(grid->m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
      return 0;
    }
  }
  page.PostMessage(WM_KEYDOWN, VK_RETURN, 0);
  return 0;
}

LRESULT CrossSectionGridFocus(CKCadPage& page) {
  if (CKGcsr* cursor = page.GetGcsr()) cursor->SetMode(KGCSR_MODE_POINT, 1000);
  return 0;
}

void ResetCrossSectionPlacement(CKCadPage& page, CKCadXYSuite* placement) {
  if (CKGcsr* cursor = page.GetGcsr()) cursor->MonitorOFF();
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  if (placement != nullptr) placement->Reset();
  page.SetActiveCtrl(kName);
}

void CrossSectionEditChanged(CKCadPage& page, CKCadXYSuite* placement, const BORMEL_EDITCHANGE& record,
                             const std::function<void()>& create) {
  switch (record.nCtrlID) {
    case kName: GoOnAfterChange(page, record, kGroundHeight, kName); return;
    case kGroundHeight: GoOnAfterChange(page, record, kLeftGrid, kName); return;
    case kDl: GoOnAfterChange(page, record, kPlaceX, kRightGrid); return;
    default: break;
  }
  if (placement == nullptr || !placement->HasCtrl(record.nCtrlID)) return;
  // An emptied placement edit ends the command, and nothing after that touches the page here.
  if (record.pszText != nullptr && record.pszText[0] == '\0') {
    if (KCmdData* cmd = page.GetCmdData()) cmd->DoExit();
    return;
  }
  switch (record.nChangeKind) {
    case BORMEL_EC_X:
      if (!record.ShouldStayThisCtrl()) page.SetActiveCtrl(placement->GetYCtrlID());
      break;
    case BORMEL_EC_Y:
      if (record.ShouldStayThisCtrl()) break;
      [[fallthrough]];
    case BORMEL_EC_XY:
      // create runs before the reset, while the placement is still as entered; the reset follows
      // even when nothing was created.
      if (record.ShouldFixData() && create) create();
      ResetCrossSectionPlacement(page, placement);
      break;
    default: break;
  }
}
