// The catch-basin page's rubber box: the box lines drawn while the cursor
// moves, shared by both catch-basin commands.
#pragma once

#include <vector>

#include "Bormel/bormel.h"

// Draws lines given in page coordinates (MakeBasinLines, engine.h) as rubber
// lines, through the view's page-to-device matrix (identity without a view).
void DrawBasinRubber(CDC* dc, const KGcsrData& data, CKDocView* view, const std::vector<LN>& lines);
