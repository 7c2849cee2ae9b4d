/*
 * Moves a form's focus by tables of control ids and leaves whatever the tables do not cover to
 * CKCadForm.
 */
#include "command/form_moves.h"

int MoveByUpDown(CKCadForm& form, BORMEL_ARROWKEY& record, std::span<const UpDownMove> moves) {
  if (record.nKey == VK_UP || record.nKey == VK_DOWN) {
    for (const UpDownMove& m : moves) {
      if (m.ctrl != record.nCtrlID) continue;
      int to = record.nKey == VK_UP ? m.up : m.down;
      // A target of 0 swallows the key: the focus stays and the host is not asked.
      if (to != 0) form.SetActiveCtrl(to);
      return 1;
    }
  }
  return form.CKCadForm::OnBormel_ArrowKey(record);
}

int MoveByKey(CKCadForm& form, BORMEL_ARROWKEY& record, std::span<const KeyMove> moves) {
  for (const KeyMove& m : moves) {
    // Key and control must both match, and the first such row wins.
    if (m.key != record.nKey || m.from != record.nCtrlID) continue;
    if (m.to != 0) form.SetActiveCtrl(m.to);
    return 1;
  }
  return form.CKCadForm::OnBormel_ArrowKey(record);
}

void GoOnAfterChange(CKCadForm& form, const BORMEL_EDITCHANGE& record, int next, int previous) {
  if (record.ShouldGotoNextCtrl()) {
    form.SetActiveCtrl(next);
  } else if (record.ShouldGotoPrevCtrl()) {
    form.SetActiveCtrl(previous);
  }
}
