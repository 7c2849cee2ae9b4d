/*
 * Draws a section's lines as rubber lines, mapped to the device by the view's matrix.
 */
#include "crosssection/rubber.h"

#include "Bormel/functions.h"
#include "Pendrel/document.h"

void DrawCrossSectionRubber(CDC* dc, const KGcsrData& data, CKDocView* view, const CrossSectionGeometry& geometry,
                            bool dlLineOn, bool centreLineOn) {
  MTRX toDevice = view != nullptr ? view->GetMtrx() : MTRX();
  // The line is taken by value, so mapping it leaves the geometry unchanged.
  auto draw = [&](LN line) {
    toDevice.XY(&line.sp.x, &line.sp.y);
    toDevice.XY(&line.ep.x, &line.ep.y);
    Bormel_DrawRubber(dc, data, line);
  };
  for (const LN& segment : geometry.left) draw(segment);
  for (const LN& segment : geometry.right) draw(segment);
  if (dlLineOn) draw(geometry.dlLine);
  if (centreLineOn) draw(geometry.centreLine);
}
