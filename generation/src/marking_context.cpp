/*
 * Remembers the device context's pen, brush, raster operation and background mode on construction
 * and selects them back on destruction, before the tool that supplies the context is deleted.
 */
#include "marking_context.h"

#include <new>

HatchMarkingContext::HatchMarkingContext(CDC* dc, double left, double top, double right, double bottom)
    : m_pTool(new (std::nothrow) CDcDrawTool(dc, left, top, right, bottom)) {
  if (dc == nullptr) return;
  HDC attrib = dc->m_hAttribDC;
  m_pOldPen = CGdiObject::FromHandle(GetCurrentObject(attrib, OBJ_PEN));
  m_pOldBrush = CGdiObject::FromHandle(GetCurrentObject(attrib, OBJ_BRUSH));
  m_nOldRop = ::GetROP2(attrib);
  m_nOldBkMode = ::GetBkMode(attrib);
}

HatchMarkingContext::~HatchMarkingContext() {
  CDC* dc = m_pTool != nullptr ? m_pTool->GetDC() : nullptr;
  if (dc != nullptr) {
    if (m_pOldPen != nullptr) dc->SelectObject(m_pOldPen);
    if (m_pOldBrush != nullptr) dc->SelectObject(m_pOldBrush);
    if (m_nOldRop != 0) dc->SetROP2(m_nOldRop);
    if (m_nOldBkMode != 0) dc->SetBkMode(m_nOldBkMode);
  }
  // Deleted only now, because GDI objects must not be deleted while selected into a context.
  m_Brush.DeleteObject();
  m_Pen.DeleteObject();
  delete m_pTool;
}
