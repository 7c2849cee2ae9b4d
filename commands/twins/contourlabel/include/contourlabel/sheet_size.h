// The contour label sheets' size handling, shared by both contour label
// commands: the host's frame handles the size change, and the active page
// hears of a minimised or shown-again sheet.
#pragma once

#include "Bormel/bormel.h"

// The page side: told 1 when the sheet is minimised (SIZE_MINIMIZED) and 0
// when it is shown again (SIZE_MAXSHOW).
class ContourLabelSizeHook {
 public:
  virtual void OnSheetSize(int minimized) = 0;

 protected:
  ~ContourLabelSizeHook() = default;
};

// The sheet's WM_SIZE: CKCadFrame::OnSize, then, when the sheet's active page
// takes the hook, OnSheetSize(1) for SIZE_MINIMIZED and OnSheetSize(0) for
// SIZE_MAXSHOW; other size types are not passed on.
void ContourLabelSheetSize(CKCadSheet& sheet, UINT type, int cx, int cy);
