// The contour elevation label command's condition sheet and command
// function.
//
// The sheet: the general single-page sheet (general/general_sheet.h) with
// the page CElevLabelPage; when it is minimised or shown again its page
// hears of it (contourlabel/sheet_size.h).
#pragma once

#include "general/general_sheet.h"
#include "label_page.h"

class CElevLabelSheet : public CGeneralSheetOf<CElevLabelPage> {
 public:
  CElevLabelSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CElevLabelSheet() override;

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()
};

// The command function of the contour label form (forwarding::kElevLabel):
// its end leaves the document's pick-state word as the page left it.
using CElevLabelGcsrFunc = CGeneralGcsrFunc<CElevLabelSheet, forwarding::kElevLabel>;
