/*
 * Moves the focus by the first table row that matches key and control, and leaves other keys to
 * the form; a target of 0 consumes the key without a move.
 */
#include "general/key_moves.h"

int MoveByKey(CKCadForm& form, BORMEL_ARROWKEY& record, std::span<const KeyMove> moves) {
  for (const KeyMove& m : moves) {
    if (m.key != record.nKey || m.from != record.nCtrlID) continue;
    if (m.to != 0) form.SetActiveCtrl(m.to);
    return 1;
  }
  return form.CKCadForm::OnBormel_ArrowKey(record);
}
