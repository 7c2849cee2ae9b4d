// The gap under a new label as both contour label pages cut it: shown
// through the host's selection drawing.
#pragma once

#include "Pendrel/document.h"
#include "contourlabel/engine.h"

// CutContourUnderLabel (engine.h) between the contour drawn highlighted and
// drawn again: a CKCadUmbrelSelectFuncBase(doc, 0, NULL) draws (BeginDraw(1),
// DrawObj(contour, 5), the cut, DrawObj(contour, 2), EndDraw). The cut's
// result: 1 when it was handed over, 0 when nothing was cut.
int CutGapShown(CKDocument* doc, UMBREL* drawing, UMBRELELM* contour, UMBRELELM* label, const MTRX& toPage,
                int cutMode);
