// The cross-section page's preview: the geometry drawn as rubber lines while
// the cursor moves over the placement point, shared by both cross-section
// commands. No text is previewed.
#pragma once

#include "Bormel/bormel.h"
#include "crosssection/engine.h"

// Every left, then every right ground segment, then the DL line when
// `dlLineOn`, then the centre line when `centreLineOn`, each end point taken
// through the view's page-to-device matrix (identity without a view) and
// drawn with Bormel_DrawRubber.
void DrawCrossSectionRubber(CDC* dc, const KGcsrData& data, CKDocView* view, const CrossSectionGeometry& geometry,
                            bool dlLineOn, bool centreLineOn);
