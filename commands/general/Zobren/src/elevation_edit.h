// The spot elevation's elevation edit: a real-number edit that, while it is
// the active control, puts the cursor into picking (mode 0x8001, select
// mode 0x8000) and takes an element picked from the document's board into
// its form as OnBormel_ElmPicked.
#pragma once

#include "Bormel/bormel.h"

class XKCadEdit : public CKCadEdit {
  DECLARE_DYNAMIC(XKCadEdit)
 public:
  XKCadEdit();
  ~XKCadEdit() override;

  void OnPickModeSetup(CKGcsr* cursor) override;
  // The board's first picked element (kind 80: its point, number, key and
  // board index), or else its first picked piece (kind 81: its element
  // number): the edit's pick list is cleared and the form's
  // OnBormel_ElmPicked gets this edit's id and the element. 1 when a pick
  // was handed on; 0 when the board holds neither, a read fails or there is
  // no document or form.
  int OnPickBoardUpdate(CKDocument* doc) override;
};
