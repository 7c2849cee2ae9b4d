// Rubber lines of a page's preview.
#pragma once

#include <vector>

#include "Bormel/bormel.h"

// Draws lines given in page coordinates as rubber lines (Bormel_DrawRubber),
// through the view's page-to-device matrix (the identity without a view).
void DrawRubberLines(CDC* dc, const KGcsrData& data, CKDocView* view, const std::vector<LN>& lines);
