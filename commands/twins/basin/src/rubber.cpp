/*
 * Hands the lines to DrawRubberLines as they come, adding nothing.
 */
#include "basin/rubber.h"

#include "command/rubber.h"

void DrawBasinRubber(CDC* dc, const KGcsrData& data, CKDocView* view, const std::vector<LN>& lines) {
  DrawRubberLines(dc, data, view, lines);
}
