// The drawing context of the hatching preview: a drawing tool on the
// caller's device context, cut to a clip rectangle, with the page-to-device
// matrix of the view. It draws with the pen and raster operation the context
// holds and, when it is destroyed, puts back the pen, brush, raster operation
// and background mode it found.
#pragma once

#include "Wendor/geometry.h"
#include "Yorvel/dctool.h"
#include "mfc/gdi.h"

class HatchMarkingContext {
 public:
  // The clip rectangle in the context's device coordinates. dc may be NULL
  // (nothing is drawn).
  HatchMarkingContext(CDC* dc, double left, double top, double right, double bottom);
  ~HatchMarkingContext();
  HatchMarkingContext(const HatchMarkingContext&) = delete;
  HatchMarkingContext& operator=(const HatchMarkingContext&) = delete;

  CDcDrawTool* Tool() { return m_pTool; }
  // Page to device coordinates; the identity until the owner sets it.
  MTRX m_Mtrx;

 private:
  CDcDrawTool* m_pTool;  // owned
  CPen m_Pen;
  CBrush m_Brush;
  CGdiObject* m_pOldPen = nullptr;
  CGdiObject* m_pOldBrush = nullptr;
  int m_nOldRop = 0;
  int m_nOldBkMode = 0;
};
