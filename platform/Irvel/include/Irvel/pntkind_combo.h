// The host's point-kind combo box: a combo box (attached to a dialog's combo
// box control, DDX_Control or SubclassDlgItem) that offers the kinds of
// point mark (Umbrel/point_kind.h) and gives and takes a kind by its value.
//
// SetUp lists every kind of the table in table order under its name, item
// data the kind. Selecting from code never notifies anyone; a user's choice
// (mfc::UserSelect) sends CBN_SELCHANGE to the parent, as a combo box does.
#pragma once

#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CPntKindComboBox : public CComboBox {
  DECLARE_DYNAMIC(CPntKindComboBox)
 public:
  CPntKindComboBox();
  ~CPntKindComboBox() override;

  // Fills the list with the kinds, the selection cleared. The number of kinds
  // listed; 0 without a window.
  int SetUp();
  // Whether the list holds kind `kind`.
  BOOL CheckData(int kind) const;
  // Selects kind `kind`: nonzero when the list holds it; otherwise the
  // selection stays and the result is 0.
  int SetData(int kind);
  // The selected kind; -1 when nothing is selected.
  int GetData() const;

  // Whether SetUp lists kind `kind`: a kind of the table.
  static BOOL IsOffered(int kind);
};
