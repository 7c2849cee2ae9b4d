/*
 * Answers the pages' notifications without keeping any state of its own: redraws after a choice,
 * checks typed sizes and moves the focus by a fixed table.
 */
#include "basin/handlers.h"

#include "Pendrel/document.h"
#include "basin/ids.h"
#include "command/form_moves.h"

void BasinTypeChange(CKCadForm& page) {
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  page.SetActiveCtrl(basin::kPlaceX);
}

int BasinEditChanging(const BORMEL_EDITCHANGE& record) {
  if (record.nChangeKind != BORMEL_EC_LENGTH) return 1;
  return basin::InSizeRange(record.dValue) ? 1 : 0;
}

int BasinArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record) {
  // Each row holds a control, its target for Up and its target for Down, 0 for none: from the
  // angle, Up leads to the height.
  static constexpr UpDownMove kMoves[] = {
      {basin::kWidth, 0, basin::kHeight},         {basin::kHeight, basin::kWidth, basin::kAngle},
      {basin::kAngle, basin::kHeight, basin::kReference}, {basin::kReference, basin::kAngle, basin::kPlaceX},
      {basin::kPlaceX, basin::kReference, 0},
  };
  return MoveByUpDown(page, record, kMoves);
}
