// The combine run and the contour check.

#include "area_ln_page.h"
#include "dastrel_ids.h"
#include "mfc/msgbox.h"

// keepNo ends as the number of the last element looked at that has contour data, even the one that
// differs; without such data it keeps the caller's value. Elevations 10, none, 10 agree; 10, 12
// stop at the second element.
bool CAreaLnPage::CheckContourInfo(ChainElements& elms, int* keepNo) {
  UMBREL* model = Model();
  bool seen = false;
  double elevation = 0.0;
  for (Source& s : elms.sources) {
    UmbrelExtContData data;
    ULONG flags = 0;
    if (GetContDataEx(model, s.elm.get(), &data, 1, &flags) == 0) continue;
    *keepNo = static_cast<int>(s.elm->GetNo());
    if (seen && !_f_iszero(data.value - elevation)) return false;
    seen = true;
    elevation = data.value;
  }
  return true;
}

void CAreaLnPage::CombineChains(CChainVector& chains, bool ask, double tol, bool* contourMismatch,
                                CDWordArray* results) {
  // Monitor and the undo block are switched back after the try block, so nothing may return or
  // throw past that point.
  Monitor(false);
  CKDocument* doc = CmdDocument();
  if (doc != nullptr) doc->UndoBlock(0);
  *contourMismatch = false;
  results->RemoveAll();
  try {
    for (std::unique_ptr<CFigureChain>& chain : chains) {
      CFigureList figs;
      chain->CopyOriented(figs);
      // Such a chain adds no result, nor does one skipped for its contours, so results cannot be
      // matched to chains by index.
      if (figs.GetCount() < 2) continue;
      ChainElements elms;
      OpenElements(figs, elms);
      int keepNo = -1;
      if (!CheckContourInfo(elms, &keepNo)) {
        *contourMismatch = true;
        // Without ask no question appears and a mismatch alone skips the chain.
        if (!ask || AfxMessageBox("結合する要素の等高線情報が違います。\n結合してもよろしいですか？",
                                  MB_YESNO | MB_ICONQUESTION) != IDYES) {
          chain->RemoveAll();
          continue;
        }
      }
      int n = -1;
      bool built = false;
      // The first figure's kind decides: a chain that starts with a line makes a new polyline even
      // if it ends in one.
      switch (figs.GetHead().Kind()) {
        case COMBFIG_LINE: built = BuildPolyline(elms, keepNo, true, tol, &n); break;
        case COMBFIG_POLY: built = BuildPolyline(elms, keepNo, false, tol, &n); break;
        case COMBFIG_ARC: built = BuildArc(elms, keepNo, tol, &n); break;
        case COMBFIG_SPLINE:
        case COMBFIG_BEZIER: built = BuildCurve(elms, keepNo, &n); break;
        default: break;
      }
      chain->RemoveAll();
      // A failed build is recorded as 0xFFFFFFFF, and the run goes on with the next chain.
      results->Add(built ? static_cast<DWORD>(n) : 0xFFFFFFFFu);
    }
  } catch (...) {
    // out of memory: the chains done so far stay done, the block is closed
  }
  if (doc != nullptr) {
    doc->UndoBlock(1);
    doc->AfterUndoBlock();
  }
  if (!results->IsEmpty()) {
    if (KCmdData* cmd = GetCmdData()) cmd->DocUpdate();
    if (doc != nullptr) doc->SetUndoTitle(dastrel::kUndoTitle);
  }
  Monitor(true);
  CKGcsr* cursor = GetGcsr();
  if (CKDocument* cursorDoc = cursor != nullptr ? cursor->GetDocument() : nullptr) {
    cursorDoc->UpdateAllViews(nullptr, 0, nullptr);
  }
}
