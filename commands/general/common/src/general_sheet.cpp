/*
 * Ties one Zentrel to the sheet's lifetime; if the allocation fails, the pointer is null.
 */
#include "general/general_sheet.h"

#include <new>

CGeneralSheet::CGeneralSheet(CKCadGcsr* cursor, CWnd* parent)
    : CConditionSheet(cursor, parent), m_pZentrel(new (std::nothrow) Zentrel) {}

CGeneralSheet::~CGeneralSheet() {
  delete m_pZentrel;
  m_pZentrel = nullptr;
}
