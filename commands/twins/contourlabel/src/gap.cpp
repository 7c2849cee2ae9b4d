/*
 * Cuts the contour between two draw calls inside one begin and end pair, the first made while its
 * old shape still stands.
 */
#include "contourlabel/gap.h"

#include "Bormel/cadgcsr.h"

int CutGapShown(CKDocument* doc, UMBREL* drawing, UMBRELELM* contour, UMBRELELM* label, const MTRX& toPage,
                int cutMode) {
  CKCadUmbrelSelectFuncBase shown(doc, 0, nullptr);
  shown.BeginDraw(1);
  shown.DrawObj(contour, 5);
  int cut = CutContourUnderLabel(drawing, contour, label, toPage, cutMode);
  shown.DrawObj(contour, 2);
  shown.EndDraw();
  return cut;
}
