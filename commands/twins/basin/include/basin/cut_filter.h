// The catch-basin page's side of the cut: the host's selection filter with
// the cut's kinds, and the cut of the page the user works on through it.
#pragma once

#include "Pendrel/gcsr.h"
#include "basin/engine.h"

// The cut's filter: what the host's selection filter keeps, and of that
// what BasinCutTakes takes (engine.h).
class CBasinCutSelectFunc : public KUmbrelSelectFunc {
 public:
  CBasinCutSelectFunc(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param);
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request) override;
};

// BasinCut (engine.h) on the current page (Bormel_GetNowPageNo) through a
// CBasinCutSelectFunc (doc, 1, param), which highlights each element cut
// (BeginDraw, DrawObj 5 and 2, EndDraw). `cutMode` goes into the cut
// request (the DM command leaves it 0). 1 when the selection ran; 0 when
// there is no drawing, page or finished selection (nothing is cut).
int BasinCutByOutline(UMBREL* drawing, CKDocument* doc, UMBRELSELECT_PARAM* param, const POLY& outline,
                      int cutMode);
