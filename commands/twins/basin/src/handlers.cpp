#include "basin/handlers.h"

#include "Pendrel/document.h"
#include "basin/ids.h"

void BasinTypeChange(CKCadForm& page) {
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  page.SetActiveCtrl(basin::kPlaceX);
}

int BasinEditChanging(const BORMEL_EDITCHANGE& record) {
  if (record.nChangeKind != BORMEL_EC_LENGTH) return 1;
  return basin::InSizeRange(record.dValue) ? 1 : 0;
}

int BasinArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record) {
  struct Move {
    int ctrl, up, down;  // 0: the focus stays
  };
  static constexpr Move kMoves[] = {
      {basin::kWidth, 0, basin::kHeight},         {basin::kHeight, basin::kWidth, basin::kAngle},
      {basin::kAngle, basin::kHeight, basin::kReference}, {basin::kReference, basin::kAngle, basin::kPlaceX},
      {basin::kPlaceX, basin::kReference, 0},
  };
  if (record.nKey == VK_UP || record.nKey == VK_DOWN) {
    for (const Move& m : kMoves) {
      if (m.ctrl != record.nCtrlID) continue;
      int to = record.nKey == VK_UP ? m.up : m.down;
      if (to != 0) page.SetActiveCtrl(to);
      return 1;
    }
  }
  return page.CKCadForm::OnBormel_ArrowKey(record);
}
