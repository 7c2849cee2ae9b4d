/*
 * Asks the cursor for element picking when pick mode is set up, and turns what was picked on the
 * document's board into one record for the form. Elements take precedence over pieces.
 */
#include "elevation_edit.h"

#include "Pendrel/document.h"

IMPLEMENT_DYNAMIC(XKCadEdit, CKCadEdit)

XKCadEdit::XKCadEdit() = default;
XKCadEdit::~XKCadEdit() = default;

void XKCadEdit::OnPickModeSetup(CKGcsr* cursor) {
  if (cursor == nullptr) return;
  cursor->SetMode(KGCSR_MODE_PICK, 1000);
  if (cursor->IsKindOf(RUNTIME_CLASS(CKCadGcsr))) static_cast<CKCadGcsr*>(cursor)->SetSelectModeEx(0x8000);
}

int XKCadEdit::OnPickBoardUpdate(CKDocument* doc) {
  CKCadForm* form = GetForm();
  if (doc == nullptr || form == nullptr) return 0;
  BORMEL_ELMPICK record;
  record.nCtrlID = GetDlgCtrlID();
  if (doc->GetBoardCnt(KDOCBOARD_UMBRELELM) > 0) {
    auto* entry = dynamic_cast<KDocBoard_UmbrelElm*>(doc->GetBoard(KDOCBOARD_UMBRELELM, 0));
    // One failed read returns before SelectClear, so the pick list stays as it was and the form
    // hears nothing.
    if (entry == nullptr || !entry->GetPt(record.pt) || !entry->GetElmNo(record.nElmNo) ||
        !entry->GetKey(record.nKey) || !entry->GetBoardIndex(record.nIndex)) {
      return 0;
    }
  } else if (doc->GetBoardCnt(KDOCBOARD_UMBRELELMPIECE) > 0) {
    auto* entry = dynamic_cast<KDocBoard_UmbrelElmPiece*>(doc->GetBoard(KDOCBOARD_UMBRELELMPIECE, 0));
    UMBRELSELECT_PIECE piece;
    if (entry == nullptr || !entry->GetData(piece)) return 0;
    // A piece supplies the element number alone; point, key and index keep the record's initial
    // values.
    record.nElmNo = piece.elmNo;
  } else {
    return 0;
  }
  SelectClear();
  form->SendElmPicked(record);
  return 1;
}
