/*
 * Rebuilds an element pick from the first element entry on the document's board. A local record is
 * filled first, so *out changes only when both the point and the element number were read.
 */
#include "command/board_pick.h"

bool ReadBoardElmPick(CKDocument* doc, int ctrlId, BORMEL_ELMPICK* out) {
  if (doc == nullptr || out == nullptr || doc->GetBoardCnt(KDOCBOARD_UMBRELELM) <= 0) return false;
  KDocBoardData* entry = doc->GetBoard(KDOCBOARD_UMBRELELM, 0);
  if (entry == nullptr || !entry->IsKindOf(RUNTIME_CLASS(KDocBoard_UmbrelElm))) return false;
  auto* pick = static_cast<KDocBoard_UmbrelElm*>(entry);
  BORMEL_ELMPICK record;
  if (pick->GetPt(record.pt) == 0 || pick->GetElmNo(record.nElmNo) == 0) return false;
  record.nCtrlID = ctrlId;
  *out = record;
  return true;
}
