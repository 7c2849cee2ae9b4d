/*
 * Draws a list of lines as rubber lines after taking both end points through the view's matrix, or
 * a default MTRX without a view.
 */
#include "command/rubber.h"

#include "Bormel/functions.h"
#include "Pendrel/document.h"

void DrawRubberLines(CDC* dc, const KGcsrData& data, CKDocView* view, const std::vector<LN>& lines) {
  MTRX toDevice = view != nullptr ? view->GetMtrx() : MTRX();
  // Taken by value, so the transform leaves the caller's list unchanged.
  for (LN line : lines) {
    line.sp *= toDevice;
    line.ep *= toDevice;
    Bormel_DrawRubber(dc, data, line);
  }
}
