// The contour label's preview, shared by both contour label pages: the label
// the pick would make, laid out into the page's own text element and drawn
// into one view, never stored.
#pragma once

#include "Pendrel/cmddata.h"
#include "contourlabel/engine.h"

// Lays the label of `in` for the cursor point out into `preview` as a label
// is laid out (LayOutLabel: placed on `contour` or at the cursor, mapped into
// `division` by the inverse of its matrix) and draws it: a
// KCmdDraw_SingleElm(division, preview, 1, 1, 1) request through
// KCmdData::DrawViewData(request, view, flag). 1 when drawn; 0, nothing
// drawn, without command data, division or preview element, or when the
// elevation is no label's.
int DrawLabelPreview(KCmdData* cmd, CKDocView* view, int flag, UMBRELDIVISION* division, DELM_STR* preview,
                     UMBRELELM* contour, const ContourLabelInput& in, const PT& cursor);
