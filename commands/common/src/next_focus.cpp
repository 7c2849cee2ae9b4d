/*
 * Answers a next-focus notice: a live edit control fixes its in-place text with the record's key
 * and flags, and other controls fall to the base form.
 */
#include "command/next_focus.h"

int FixEditOnNextFocus(CKCadForm& form, BORMEL_NEXTFOCUS& record) {
  CWnd* ctrl = form.GetDlgItem(record.nCtrlID);
  if (ctrl != nullptr && ctrl->IsKindOf(RUNTIME_CLASS(CKCadEdit)) && ::IsWindow(ctrl->m_hWnd)) {
    auto* edit = static_cast<CKCadEdit*>(ctrl);
    if (edit->BeginInPlace()) edit->FixInPlace(record.nKey, record.nFlags);
    return 1;
  }
  // The qualified call skips virtual dispatch, so an override that calls this helper is not
  // entered again.
  return form.CKCadForm::OnBormel_NextFocus(record);
}
