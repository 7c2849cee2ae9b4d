/*
 * Builds a tool button's items at construction from two parallel arrays, the array index serving
 * as the data number.
 */
#include "Rindel/toolbutton.h"

IMPLEMENT_DYNAMIC(CDAToolButton, CDAButton)
IMPLEMENT_DYNAMIC(CItalicButton, CButton)

CDAToolButton::CDAToolButton() = default;
CDAToolButton::~CDAToolButton() = default;

CDAToolButton::CDAToolButton(const char* const* names, const UINT* bitmaps, int count, int cx, int cy, int columns,
                             int rows)
    : m_toolSize{cx, cy}, m_nColumns(columns), m_nRows(rows) {
  // The size and the grid are already kept here, even when no tool follows.
  if (names == nullptr || bitmaps == nullptr) return;
  for (int i = 0; i < count; ++i) {
    Item tool;
    tool.dataNo = i;
    tool.bitmap = bitmaps[i];
    tool.name = names[i];
    AppendItem(tool);
  }
}
