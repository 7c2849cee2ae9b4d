/*
 * Answers the form events that the pages share: what may be picked, what a side change or a newly
 * active control triggers, which numbers may be typed and where the arrow keys lead. The handlers
 * keep no state of their own; they read the page and the event record, and leave what they don't
 * decide to the host form.
 */
#include "enclosure/handlers.h"

#include "Pendrel/document.h"
#include "enclosure/ids.h"

namespace {

void RedrawViews(CKCadForm& page) {
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

}  // namespace

int EnclosureIsSelectable(const CKCadForm& page, UMBRELOBJ* obj) {
  // The element flag must be tested before the cast below, which is valid only for elements.
  if (obj == nullptr || (obj->Flag() & UMBRELOBJ_ELEMENT) == 0 || page.GetActiveCtrlID() != enclosure::kBaseLine) {
    return 1;
  }
  switch (static_cast<UMBRELELM*>(obj)->Code()) {
    case DELMCODE_SUB:
    case DELMCODE_SPCLN:
    case DELMCODE_LN:
    case DELMCODE_PLN:
      return 1;
    default:
      return 0;
  }
}

int EnclosureDirectionChange(CKCadForm& page) {
  RedrawViews(page);
  return page.SetActiveCtrl(enclosure::kBaseLine);
}

void EnclosureCtrlSetActive(CKCadForm& page, BORMEL_CTRLACTIVE& record) {
  RedrawViews(page);
  // The qualified name calls the host form's own version without virtual dispatch; a virtual call
  // could land in a page override that forwards here and recurse.
  page.CKCadForm::OnBormel_CtrlSetActive(record);
}

int EnclosureEditChanging(const BORMEL_EDITCHANGE& record) {
  if (record.nChangeKind != BORMEL_EC_LENGTH) return 1;
  switch (record.nCtrlID) {
    case enclosure::kWidth:
    case enclosure::kPitch:
      return enclosure::InSizeRange(record.dValue) ? 1 : 0;
    case enclosure::kOffset:
      return enclosure::InOffsetRange(record.dValue) ? 1 : 0;
    default:
      return 1;
  }
}

int EnclosureArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record) {
  struct Move {
    int ctrl, up, down;  // 0: the host's
  };
  // One row for each control in tab-like order; a 0 marks an end of the chain.
  static constexpr Move kMoves[] = {
      {enclosure::kOffset, 0, enclosure::kWidth},
      {enclosure::kWidth, enclosure::kOffset, enclosure::kPitch},
      {enclosure::kPitch, enclosure::kWidth, enclosure::kDirection},
      {enclosure::kDirection, enclosure::kPitch, enclosure::kBaseLine},
      {enclosure::kBaseLine, enclosure::kDirection, 0},
  };
  if (record.nKey == VK_UP || record.nKey == VK_DOWN) {
    for (const Move& m : kMoves) {
      if (m.ctrl != record.nCtrlID) continue;
      int to = record.nKey == VK_UP ? m.up : m.down;
      // Leaves the loop for the host form's handling, as for a control that is not in the table.
      if (to == 0) break;
      page.SetActiveCtrl(to);
      return 1;
    }
  }
  return page.CKCadForm::OnBormel_ArrowKey(record);
}
